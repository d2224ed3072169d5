/*
 * Walks a frame-script step table one frame at a time. Play steps give frame indexes, and each
 * "repeat"/"end repeat" pair, matched beforehand by LMMatchRepeatBlocks, loops by moving the
 * cursor back. A "repeat" step's PassCounter and its entry in the block marks carry loop state
 * between calls; LMNextScriptFrame changes them in place and, when given a journal, records their
 * old values so LMUndoScriptWalk can roll back a trial walk. The matches must come from the same
 * table, and the marks are resized to it when the sizes differ.
 */
#include "LMScriptInterpreter.h"

#include <cstdlib>
#include <limits>

namespace
{

// References the helpers share, so each walk works on the caller's table, marks and position.
struct ScriptWalk {
    std::vector<LMFrameScriptStep>& steps;
    LMScriptBlockMarks& marks;
    const std::vector<int32_t>& matches;
    LMScriptPosition& at;
    LMScriptJournal* journal;
};

// Notes the old pass counter and mark of a "repeat" before the walk changes them.
void Remember(ScriptWalk& walk, int32_t index)
{
    if (walk.journal)
        walk.journal->push_back({ index, walk.steps[index].PassCounter, walk.marks[index] });
}

int32_t ToFrameIndex(int64_t frame)
{
    if (frame < 0)
        return -1;
    // Frames below 0 become -1 (no frame); values past int32 range become its maximum.
    return frame > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(frame);
}

// The frame a play step shows now (-1 for frame 0); moves past the step once
// it has shown all of its frames. A range runs backwards when first > last.
int32_t PlayStep(const LMFrameScriptStep& step, LMScriptPosition& at)
{
    if (step.Last == 0) {
        ++at.Cursor;
        at.Counter = 0;
        // A single-frame step shows frame First-1; First 0 gives -1, which the walk skips without
        // counting a frame.
        return ToFrameIndex(static_cast<int64_t>(step.First) - 1);
    }
    // Example: First 2, Last 5 gives span 3; counters 0 to 3 give frames 1, 2, 3, 4, and counter 3
    // moves on. First 5, Last 2 gives 4, 3, 2, 1.
    int64_t span = std::llabs(static_cast<int64_t>(step.First) - step.Last);
    if (at.Counter < 0 || at.Counter > span)
        at.Counter = 0;
    int64_t frame = step.First < step.Last ? static_cast<int64_t>(step.First) + at.Counter - 1
                                           : static_cast<int64_t>(step.First) - at.Counter - 1;
    if (at.Counter + 1 > span) {
        ++at.Cursor;
        at.Counter = 0;
    } else {
        ++at.Counter;
    }
    return ToFrameIndex(frame);
}

void EnterBlock(ScriptWalk& walk, int32_t index)
{
    Remember(walk, index);
    walk.steps[index].PassCounter = 0;
    walk.marks[index] = walk.at.FramesShown;
    walk.at.Cursor = index + 1;
}

// Jumps back while passes remain and the block showed a frame since it was
// entered or last jumped back; otherwise leaves it. An "end repeat" that
// closes nothing is passed over.
void EndBlock(ScriptWalk& walk, int32_t index)
{
    // A matches table shorter than the steps treats the extra "end repeat" steps as closing
    // nothing.
    int32_t open = index < static_cast<int32_t>(walk.matches.size()) ? walk.matches[index] : -1;
    walk.at.Cursor = index + 1;
    if (open < 0)
        return;
    LMFrameScriptStep& repeat = walk.steps[open];
    bool showedFrame = walk.marks[open] != walk.at.FramesShown;
    uint32_t passes = static_cast<uint32_t>(repeat.PassCounter);
    // Example: RepeatCount 3 jumps back at passes 0 and 1, so the block runs 3 times. A
    // RepeatCount of 0 wraps to the largest unsigned value, so the block repeats as long as it
    // keeps showing frames.
    if (showedFrame && passes < static_cast<uint32_t>(repeat.RepeatCount) - 1u) {
        Remember(walk, open);
        repeat.PassCounter = static_cast<int32_t>(passes + 1u);
        walk.marks[open] = walk.at.FramesShown;
        walk.at.Cursor = open + 1;
    }
}

} // namespace

void LMMatchRepeatBlocks(const std::vector<LMFrameScriptStep>& steps, std::vector<int32_t>* matches)
{
    // Matching works as a stack, so each "end repeat" closes the newest open "repeat"; an unclosed
    // "repeat" gets no match.
    matches->assign(steps.size(), -1);
    std::vector<int32_t> open;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].Kind == LMScriptRepeat) {
            open.push_back(static_cast<int32_t>(i));
        } else if (steps[i].Kind == LMScriptEndRepeat && !open.empty()) {
            (*matches)[i] = open.back();
            open.pop_back();
        }
    }
}

int32_t LMNextScriptFrame(std::vector<LMFrameScriptStep>& steps, LMScriptBlockMarks& marks,
    const std::vector<int32_t>& matches, LMScriptPosition& position, int32_t* delay,
    int32_t* visits, LMScriptJournal* journal)
{
    if (marks.size() != steps.size())
        marks.resize(steps.size(), position.FramesShown);
    ScriptWalk walk { steps, marks, matches, position, journal };
    const int32_t count = static_cast<int32_t>(steps.size());
    for (;;) {
        int32_t index = position.Cursor;
        if (index < 0 || index >= count)
            return -1;
        // Counts every step visited, block markers and frameless play steps included.
        ++*visits;
        LMFrameScriptStep& step = steps[index];
        if (step.Kind == LMScriptRepeat) {
            EnterBlock(walk, index);
        } else if (step.Kind == LMScriptEndRepeat) {
            EndBlock(walk, index);
        } else {
            if (delay)
                *delay = step.Interval;
            int32_t frame = PlayStep(step, position);
            if (frame >= 0) {
                ++position.FramesShown;
                return frame;
            }
        }
    }
}

void LMUndoScriptWalk(
    std::vector<LMFrameScriptStep>& steps, LMScriptBlockMarks& marks, LMScriptJournal& journal)
{
    // Newest first, so a step changed twice ends up with its oldest value.
    for (auto change = journal.rbegin(); change != journal.rend(); ++change) {
        steps[change->Index].PassCounter = change->PassCounter;
        marks[change->Index] = change->Mark;
    }
    journal.clear();
}
