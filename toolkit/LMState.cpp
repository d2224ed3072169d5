/*
 * Runs a visual state's frame animation in one of two ways. For a plain strip, AdvanceFrames steps
 * CurrentFrame through FrameCount frames under the ping-pong and loop flags. For a frame script,
 * AdvanceScript times ScriptStep calls that drive the interpreter: the cursor, step counter and
 * frame tally are copied into a position, walked and stored back, then LookAhead walks the same
 * table with a journal and undoes it, so the end is known at the last frame. GetFrameIndex and
 * GetFrameOffset turn CurrentFrame into a direction-adjusted index and a pixel offset into the
 * strip.
 */
#include "LMState.h"

#include <limits>

namespace
{

int32_t ClampToInt32(int64_t value)
{
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

} // namespace

// A null name becomes an empty name.
LMState::LMState(const wchar_t* name)
    : Name(name ? name : L"")
{
}

LMState::~LMState() = default;

LMVisualState::LMVisualState(const wchar_t* name)
    : LMState(name)
{
    Visual = 1;
}

LMVisualState::LMVisualState(const wchar_t* name, const LMVisualState& source)
    : LMState(name)
    , ScriptSteps(source.ScriptSteps)
{
    Visual = 1;
    HitMode = source.HitMode;
    FrameWidth = source.FrameWidth;
    FrameHeight = source.FrameHeight;
    InsetLeft = source.InsetLeft;
    InsetTop = source.InsetTop;
    InsetRight = source.InsetRight;
    InsetBottom = source.InsetBottom;
    OffsetX = source.OffsetX;
    OffsetY = source.OffsetY;
    Animated = source.Animated;
    FrameFlags = source.FrameFlags;
    FrameCount = source.FrameCount;
    FrameInterval = source.FrameInterval;
    // The copy starts its loops fresh: pass counters are zeroed, and the empty marks are filled on
    // the first ScriptStep by MatchBlocksIfStale.
    for (LMFrameScriptStep& step : ScriptSteps)
        step.PassCounter = 0;
    LMMatchRepeatBlocks(ScriptSteps, &blockMatches_);
    ResetScript();
}

LMVisualState::~LMVisualState() = default;

int LMVisualState::SetFrames(int count, int intervalMs, int flags)
{
    // A count of 0 or 1 makes a still image; flags and interval are left as they were.
    if (count <= 1) {
        FrameCount = 1;
        Animated = 0;
        return 0;
    }
    FrameFlags = flags;
    // With LMFrameManual the caller sets CurrentFrame, and Animated keeps its old value.
    if (!(flags & LMFrameManual))
        Animated = 1;
    FrameCount = count;
    FrameInterval = intervalMs;
    return 1;
}

int LMVisualState::SetSize(int width, int height)
{
    // Sizes of 0 or below keep the old size.
    if (width > 0)
        FrameWidth = width;
    if (height > 0)
        FrameHeight = height;
    return 1;
}

int LMVisualState::SetHitMode(int mode)
{
    HitMode = mode;
    return 1;
}

int LMVisualState::GetFrameIndex() const
{
    if (FrameCount < 2)
        return 0;
    if (FrameFlags & LMFrameManual)
        return CurrentFrame;
    // LMFrameReverse switches which ping-pong phase runs backwards. Example: FrameCount 5,
    // CurrentFrame 1 gives 1 forwards and 5-1-1 = 3 backwards.
    bool backwards = (FrameFlags & LMFrameReverse) ? PingPongPhase == 0 : PingPongPhase == 1;
    if (!backwards)
        return CurrentFrame;
    return ClampToInt32(static_cast<int64_t>(FrameCount) - CurrentFrame - 1);
}

bool LMVisualState::FrameIndexInRange() const
{
    int index = GetFrameIndex();
    // A FrameCount below 1 is treated as 1, so only index 0 is in range.
    return index >= 0 && index < (FrameCount < 1 ? 1 : FrameCount);
}

// Out of range indexes give an offset outside the strip; callers test
// FrameIndexInRange before they read pixels there.
int LMVisualState::GetFrameOffset() const
{
    if (FrameCount < 2 || (FrameFlags & LMFrameSeparate))
        return 0;
    // Example: index 3 with FrameWidth 40 gives offset 120; LMFrameSeparate keeps the offset at 0.
    return ClampToInt32(static_cast<int64_t>(GetFrameIndex()) * FrameWidth);
}

int LMVisualState::Advance(bool changePending, DWORD nowMs)
{
    if (!Animated)
        return LMAdvanceEnded;
    if (HasScript())
        return AdvanceScript(changePending, nowMs);
    return AdvanceFrames(changePending);
}

int LMVisualState::AdvanceScript(bool changePending, DWORD nowMs)
{
    // Unsigned subtraction still works when the tick count wraps: LastTick 0xFFFFFFF0 and now 0x10
    // give 32 ms elapsed.
    if (static_cast<DWORD>(nowMs - LastTick) <= static_cast<DWORD>(ScriptDelay))
        return LMAdvanceNone;
    // Finished was set at the last frame; on the next due tick the script ends, or it starts again
    // from step 0 when it loops and no change is pending.
    if (Finished) {
        Finished = 0;
        if (changePending || !(FrameFlags & LMFrameLoop))
            return LMAdvanceEnded;
    }
    CurrentFrame = ScriptStep();
    LastTick = nowMs;
    return LMAdvanceNewFrame;
}

// The caller calls once per frame interval, so there is no time test here.
int LMVisualState::AdvanceFrames(bool changePending)
{
    int32_t last = FrameCount - 1;
    // A CurrentFrame past the end, for example after FrameCount shrank, snaps to the last frame.
    if (CurrentFrame > last) {
        CurrentFrame = last;
        return LMAdvanceNewFrame;
    }
    if (CurrentFrame < last) {
        ++CurrentFrame;
        return LMAdvanceNewFrame;
    }
    // The end of a pass; a ping-pong pass turns round once before it ends.
    bool pingPong = (FrameFlags & LMFramePingPong) != 0;
    // Example: FrameCount 3 with ping-pong shows 0, 1, 2 in phase 0, then phase 1 counts 0 to 2
    // again, which GetFrameIndex shows as 2, 1, 0.
    if (pingPong && PingPongPhase == 0) {
        PingPongPhase = 1;
        CurrentFrame = 0;
        return LMAdvanceNewFrame;
    }
    if (changePending || !(FrameFlags & LMFrameLoop))
        return LMAdvanceEnded;
    if (pingPong)
        PingPongPhase = 0;
    CurrentFrame = 0;
    return LMAdvanceNewFrame;
}

void LMVisualState::ResetScript()
{
    // Pass counters, marks and the frame tally are left alone here.
    ScriptCursor = 0;
    StepCounter = 0;
    ScriptDelay = kLMDefaultScriptInterval;
    LastTick = 0;
    Finished = 0;
}

int LMVisualState::SetScript(const wchar_t* text)
{
    int count = ParseFrameScript(text, &ScriptSteps);
    LMMatchRepeatBlocks(ScriptSteps, &blockMatches_);
    // Marks start at the current tally, so no block has shown a frame yet.
    blockMarks_.assign(ScriptSteps.size(), framesShown_);
    return count;
}

void LMVisualState::MatchBlocksIfStale()
{
    // Only a change in size is noticed; a table edited in place with the same size keeps its old
    // matches.
    if (blockMatches_.size() != ScriptSteps.size())
        LMMatchRepeatBlocks(ScriptSteps, &blockMatches_);
    if (blockMarks_.size() != ScriptSteps.size())
        blockMarks_.assign(ScriptSteps.size(), framesShown_);
}

int LMVisualState::ScriptStep()
{
    // Reset per call; LookAhead adds its own visits to the same count.
    LastStepVisits = 0;
    MatchBlocksIfStale();
    LMScriptPosition position { ScriptCursor, StepCounter, framesShown_ };
    int32_t frame = LMNextScriptFrame(
        ScriptSteps, blockMarks_, blockMatches_, position, &ScriptDelay, &LastStepVisits);
    ScriptCursor = position.Cursor;
    StepCounter = position.Counter;
    framesShown_ = position.FramesShown;
    // The look-ahead tells at the last frame that the script has ended, so
    // the end comes without a tick of dead time.
    if (frame < 0 || LookAhead() < 0) {
        Finished = 1;
        // The cursor is rewound so that a looping restart begins at step 0.
        ScriptCursor = 0;
    }
    return frame;
}

int LMVisualState::LookAhead()
{
    LMScriptPosition position { ScriptCursor, StepCounter, framesShown_ };
    // A null delay keeps the trial walk from changing ScriptDelay, and the local position leaves
    // the real cursor alone.
    int frame = LMNextScriptFrame(ScriptSteps, blockMarks_, blockMatches_, position, nullptr,
        &LastStepVisits, &lookAheadJournal_);
    LMUndoScriptWalk(ScriptSteps, blockMarks_, lookAheadJournal_);
    return frame;
}
