// Times one frame-script step for short and long scripts and prints the time
// per step; a step must cost the same whatever the script's length.
// Usage: toolkit_script_benchmark.exe [steps per measure]

#include "LMBlankState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// A script of `steps` steps: plain frames and ranges with repeat blocks
// between them, like the scripts themes carry.
std::wstring MakeScript(int steps)
{
    static const wchar_t* const kPattern[] = {L"repeat 3", L"1-4,30", L"end repeat",
                                              L"5",        L"6-8,20", L"2"};
    std::wstring script;
    for (int i = 0; i < steps; ++i) {
        if (i > 0)
            script += L';';
        bool closesBlock = i == steps - 1 && i % 6 == 1;
        script += closesBlock ? L"end repeat" : kPattern[i % 6];
    }
    return script;
}

// Microseconds per ScriptStep call, the best of three runs of `count` steps.
double MicrosecondsPerStep(int scriptSteps, int count)
{
    std::wstring script = MakeScript(scriptSteps);
    LMBlankState state(L"Default");
    state.SetFrames(8, 50, LMFrameLoop);
    state.SetScript(script.c_str());
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        state.ResetScript();
        auto start = Clock::now();
        for (int i = 0; i < count; ++i) {
            if (state.ScriptStep() < 0)
                state.ResetScript();
        }
        std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
        best = std::min(best, elapsed.count() / count);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int sizes[] = {10, 10000, kLMMaxScriptSteps};
    double first = 0;
    std::printf("frame-script step, best of 3 runs of %d steps\n", count);
    for (int size : sizes) {
        double perStep = MicrosecondsPerStep(size, count);
        if (first == 0)
            first = perStep;
        std::printf("%7d steps: %8.3f us per step  %5.2fx the shortest\n", size, perStep,
                    perStep / first);
    }
    std::printf("goal: the longest within 1.5x the shortest\n");
    return 0;
}
