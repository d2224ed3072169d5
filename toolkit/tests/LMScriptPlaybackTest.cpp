// Frame scripts played through LMVisualState::Advance with chosen times; no
// windows, clock or frame timer.

#include "LMBlankState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A frame index paired with the ScriptDelay in effect when that frame was shown; equality compares
// both, so an expected list catches a wrong delay as well as a wrong frame.
struct Shown {
    int index;
    int delay;
    bool operator==(const Shown& other) const
    {
        return index == other.index && delay == other.delay;
    }
};

// gtest finds this overload by argument-dependent lookup and prints a Shown in failure messages as
// "{index @delayms}".
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "{" << shown.index << " @" << shown.delay << "ms}";
}

// A scripted state of `frames` frames, as an object makes it current.
void Start(LMVisualState& state, const wchar_t* script, int frames, int flags, DWORD now)
{
    // Scripts that give no delay expect 200 ms here, so the 50 passed as the interval does not
    // become the script delay.
    state.SetFrames(frames, 50, flags);
    state.SetScript(script);
    state.ResetScript();
    // One ScriptStep call picks the frame shown before any Advance; a script with no showable
    // frame leaves CurrentFrame at -1 and Finished at 1.
    state.CurrentFrame = state.ScriptStep();
    // Setting LastTick to now makes the first Advance measure its delay from the start.
    state.LastTick = now;
}

// Plays to the end (nothing pending), one call just after each delay; the
// frames shown with their delays.
std::vector<Shown> Play(const wchar_t* script, int frames = 8, int flags = 0, int limit = 100)
{
    LMBlankState state(L"Default");
    Start(state, script, frames, flags, 1000);
    // The first entry is the frame Start chose, before any Advance.
    std::vector<Shown> shown { { state.GetFrameIndex(), state.ScriptDelay } };
    for (int i = 0; i < limit; ++i) {
        // Exactly LastTick + ScriptDelay still returns LMAdvanceNone (1030 after 1000 with delay
        // 30), so the extra 1 makes every call due and a None result would fail the check below.
        int result = state.Advance(false, state.LastTick + state.ScriptDelay + 1);
        if (result == LMAdvanceEnded)
            return shown;
        EXPECT_EQ(LMAdvanceNewFrame, result);
        shown.push_back({ state.GetFrameIndex(), state.ScriptDelay });
    }
    // The limit stops a script that never ends from hanging the test.
    ADD_FAILURE() << "the script did not end within " << limit << " frames";
    return shown;
}

// Allowed step visits per call, 2(n + 1)^2 for n steps: 12 steps give 2 * 13 * 13 = 338.
int32_t VisitLimit(const LMVisualState& state)
{
    int32_t n = state.ScriptStepCount();
    return 2 * (n + 1) * (n + 1);
}

struct PlayCase {
    const wchar_t* script;
    std::vector<Shown> shown;
};

void ExpectPlays(const PlayCase* begin, const PlayCase* end)
{
    for (const PlayCase* c = begin; c != end; ++c) {
        // Names the failing script in each failure, because all cases share one test.
        SCOPED_TRACE(testing::PrintToString(std::wstring(c->script)));
        EXPECT_EQ(c->shown, Play(c->script));
    }
}

} // namespace

TEST(FrameScriptPlayback, FramesAndIntervals)
{
    // Script frames count from 1 and shown indexes from 0, so "4-2,30;6" shows 3, 2, 1 and then 5.
    // A delay stays in force for later steps, so 5 also shows at 30 and 7 at 100 in "2;5,100;7".
    // Frame 0 shows nothing, so "0-2" shows only indexes 0 and 1. Line breaks separate steps as
    // ";" does, and the repeat keywords match in any case.
    const PlayCase cases[] = {
        { L"4-2,30;6", { { 3, 30 }, { 2, 30 }, { 1, 30 }, { 5, 30 } } },
        { L"repeat 3;2;end repeat;1,40", { { 1, 200 }, { 1, 200 }, { 1, 200 }, { 0, 40 } } },
        { L"3-3,70;1", { { 2, 70 }, { 0, 70 } } },
        { L"1-3", { { 0, 200 }, { 1, 200 }, { 2, 200 } } },
        { L"3-1,50", { { 2, 50 }, { 1, 50 }, { 0, 50 } } },
        { L"2;5,100;7", { { 1, 200 }, { 4, 100 }, { 6, 100 } } },
        { L"repeat 2\r\n1-2\r\nend repeat\r\n3",
            { { 0, 200 }, { 1, 200 }, { 0, 200 }, { 1, 200 }, { 2, 200 } } },
        { L"Repeat 2;1;END REPEAT", { { 0, 200 }, { 0, 200 } } },
        { L" repeat 2", { { 1, 200 } } },
        { L"1\r\n", { { 0, 200 } } },
        { L"0;2;0", { { 1, 200 } } },
        { L"0-2", { { 0, 200 }, { 1, 200 } } },
        { L"repeat 1;1;end repeat;2", { { 0, 200 }, { 1, 200 } } },
    };
    ExpectPlays(std::begin(cases), std::end(cases));
}

// Scripts on which a walk that trusts the table would spin or never finish.
TEST(FrameScriptPlayback, EveryScriptEnds)
{
    // Stray "end repeat" lines, blocks holding only frame 0, empty or zero-count blocks and
    // unclosed blocks must each reach the end. Nested counts multiply, so 2 passes of 3 passes of
    // frame 1 show six frames.
    const PlayCase cases[] = {
        { L"1;repeat 3;0;end repeat;3", { { 0, 200 }, { 2, 200 } } },
        { L"repeat 2;repeat 3;1;end repeat;end repeat",
            { { 0, 200 }, { 0, 200 }, { 0, 200 }, { 0, 200 }, { 0, 200 }, { 0, 200 } } },
        { L"repeat 5;repeat 0;end repeat;end repeat;4", { { 3, 200 } } },
        { L"end repeat;2-3", { { 1, 200 }, { 2, 200 } } },
        { L"repeat 2 5;end repeat", { { 4, 200 } } },
        { L"repeat 0;end repeat;1", { { 0, 200 } } },
        { L"repeat 0;0;0;end repeat;2", { { 1, 200 } } },
        { L"repeat 3;repeat 2;end repeat;1;end repeat", { { 0, 200 }, { 0, 200 }, { 0, 200 } } },
        { L"1;end repeat;end repeat;repeat 4", { { 0, 200 } } },
    };
    ExpectPlays(std::begin(cases), std::end(cases));
}

TEST(FrameScriptPlayback, RepeatZeroRunsWithoutEnd)
{
    LMBlankState state(L"Default");
    // With the default 200 ms delay, each Advance at LastTick + 201 is due.
    Start(state, L"repeat 0;1;2;end repeat", 4, 0, 0);
    for (int i = 1; i < 500; ++i) {
        ASSERT_EQ(LMAdvanceNewFrame, state.Advance(false, state.LastTick + 201));
        // "repeat 0" around frames loops forever: index 0 is shown at Start, then calls alternate
        // 1, 0, 1 for all 499 calls without an end.
        ASSERT_EQ(i % 2, state.GetFrameIndex()) << "frame " << i;
    }
}

TEST(FrameScriptPlayback, FramelessScriptShowsNothingAndEnds)
{
    LMBlankState state(L"Default");
    Start(state, L"0;repeat 3;end repeat", 4, 0, 0);
    // Only frame 0 and an empty block leave nothing to show, so the state is finished before any
    // Advance.
    EXPECT_EQ(-1, state.CurrentFrame);
    EXPECT_FALSE(state.FrameIndexInRange());
    EXPECT_EQ(1, state.Finished);
    EXPECT_EQ(LMAdvanceEnded, state.Advance(false, 1000));
}

TEST(FrameScriptPlayback, LookAheadChangesNoPassCounter)
{
    LMBlankState state(L"Default");
    Start(state, L"repeat 2;repeat 3;1;end repeat;end repeat", 4, 0, 0);
    // Picking the first frame looks ahead without counting a pass, yet leaves the cursor at 3;
    // only the first real Advance adds one pass to the inner block.
    EXPECT_EQ(0, state.ScriptSteps[0].PassCounter);
    EXPECT_EQ(0, state.ScriptSteps[1].PassCounter);
    EXPECT_EQ(3, state.ScriptCursor);
    EXPECT_EQ(0, state.Finished);
    state.Advance(false, 201);
    EXPECT_EQ(1, state.ScriptSteps[1].PassCounter);
    EXPECT_EQ(0, state.ScriptSteps[0].PassCounter);
}

TEST(FrameScriptPlayback, DelayIsComparedAsUnsignedDifference)
{
    struct Case {
        DWORD lastTick;
        DWORD now;
        int result;
    };
    // The elapsed time is now - LastTick as a DWORD: 0xFFFFFFF0 to 0x0F wraps to 31, one past the
    // 30 ms delay. 1000 to 999 wraps to 0xFFFFFFFF, which counts as long past.
    const Case cases[] = {
        { 1000, 1030, LMAdvanceNone },
        { 1000, 1031, LMAdvanceNewFrame },
        { 0xFFFFFFF0, 0x0000000E, LMAdvanceNone },
        { 0xFFFFFFF0, 0x0000000F, LMAdvanceNewFrame },
        { 1000, 999, LMAdvanceNewFrame },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.lastTick << " -> " << c.now);
        LMBlankState state(L"Default");
        Start(state, L"1,30;2;3", 4, 0, c.lastTick);
        EXPECT_EQ(c.result, state.Advance(false, c.now));
        EXPECT_EQ(c.result == LMAdvanceNone ? 0 : 1, state.GetFrameIndex());
        // LastTick moves to now only when a new frame is shown.
        EXPECT_EQ(c.result == LMAdvanceNone ? c.lastTick : c.now, state.LastTick);
    }
}

TEST(FrameScriptPlayback, EndOfScriptWithLoopAndPendingChange)
{
    struct Case {
        int flags;
        bool pending;
        int result;
    };
    // At the script end, a state without LMFrameLoop ends; with the loop flag it starts again; a
    // pending change ends it even with the loop flag.
    const Case cases[] = {
        { 0, false, LMAdvanceEnded },
        { LMFrameLoop, false, LMAdvanceNewFrame },
        { LMFrameLoop, true, LMAdvanceEnded },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " pending " << c.pending);
        LMBlankState state(L"Default");
        Start(state, L"2;3", 4, c.flags, 0);
        ASSERT_EQ(LMAdvanceNewFrame, state.Advance(false, 201));
        EXPECT_EQ(2, state.GetFrameIndex());
        EXPECT_EQ(1, state.Finished);
        // 401 is exactly 200 ms after 201, so nothing happens yet; 402 is due.
        EXPECT_EQ(LMAdvanceNone, state.Advance(c.pending, 401));
        EXPECT_EQ(c.result, state.Advance(c.pending, 402));
        if (c.result == LMAdvanceNewFrame) {
            // Looping restarts at the script's first frame, "2", index 1.
            EXPECT_EQ(1, state.GetFrameIndex());
        }
    }
}

TEST(FrameScriptPlayback, DirectionFlagsApplyToScriptFrames)
{
    LMBlankState state(L"Default");
    Start(state, L"1;2", 4, LMFrameReverse, 0);
    // With LMFrameReverse a script frame maps to count - 1 - (frame - 1): frame 1 of 4 shows index
    // 3.
    EXPECT_EQ(3, state.GetFrameIndex());
    state.Advance(false, 201);
    EXPECT_EQ(2, state.GetFrameIndex());
}

TEST(FrameScriptPlayback, FramesPastTheStripAreOutOfRange)
{
    struct Case {
        const wchar_t* script;
        int flags;
        int index;
    };
    // Indexes are not clamped to the strip: "9" on 4 frames gives 8, and reversed gives 3 - 8 =
    // -5. "0" reversed becomes 3 - (-1) = 4. A number too large for int gives 2147483646.
    const Case cases[] = {
        { L"9", 0, 8 },
        { L"99999999999999999999", 0, 2147483646 },
        { L"9", LMFrameReverse, -5 },
        { L"0", LMFrameReverse, 4 },
        { L"4", 0, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.script)));
        LMBlankState state(L"Default");
        Start(state, c.script, 4, c.flags, 0);
        EXPECT_EQ(c.index, state.GetFrameIndex());
        EXPECT_EQ(c.index >= 0 && c.index < 4, state.FrameIndexInRange());
    }
}

// Nested and empty blocks, the worst a walk sees: each call stays within
// 2 (n + 1)^2 step visits for n steps.
TEST(FrameScriptPlayback, StepVisitsStayBounded)
{
    std::wstring nestedEmpty, nestedOne, emptyBlocks;
    for (int i = 0; i < 12; ++i) {
        // Twelve levels of nesting built from the inside out, beside twelve empty blocks in a row.
        nestedEmpty = L"repeat 0;" + nestedEmpty + L"end repeat;";
        nestedOne = L"repeat 3;" + nestedOne + L"end repeat;";
        emptyBlocks += L"repeat 0;0;end repeat;";
    }
    // Wraps the nested repeats and frame 1 in an endless "repeat 0" block.
    nestedOne = L"repeat 0;" + nestedOne + L"1;end repeat";
    const std::wstring scripts[] = {
        nestedEmpty + L"2",
        nestedOne,
        L"1;" + emptyBlocks + L"3",
        L"repeat 0;1;" + emptyBlocks + L"end repeat",
        L"end repeat;end repeat;end repeat;repeat 0;repeat 0;1;end repeat;end repeat",
    };
    for (const std::wstring& script : scripts) {
        SCOPED_TRACE(testing::PrintToString(script));
        LMBlankState state(L"Default");
        // LMFrameLoop restarts any script that ends, so all 300 calls walk the steps.
        Start(state, script.c_str(), 4, LMFrameLoop, 0);
        for (int i = 0; i < 300; ++i) {
            // Checked before each Advance, so the first check covers the visits made by Start's
            // ScriptStep.
            ASSERT_LE(state.LastStepVisits, VisitLimit(state)) << "call " << i;
            state.Advance(false, state.LastTick + state.ScriptDelay + 1);
        }
    }
}

TEST(FrameScriptPlayback, ResetScriptRestartsThePosition)
{
    LMBlankState state(L"Default");
    Start(state, L"1-3,40", 4, 0, 0);
    // One Advance moves the script past its first step before the reset.
    state.Advance(false, 41);
    state.LastTick = 77;
    state.ResetScript();
    EXPECT_EQ(0, state.ScriptCursor);
    EXPECT_EQ(0, state.StepCounter);
    EXPECT_EQ(200, state.ScriptDelay);
    EXPECT_EQ(0u, state.LastTick);
    EXPECT_EQ(0, state.Finished);
    // After the reset, the next ScriptStep returns index 0 again, frame "1" of "1-3".
    EXPECT_EQ(0, state.ScriptStep());
}
