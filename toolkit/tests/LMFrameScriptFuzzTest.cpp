// Random scripts from a fixed seed: each is parsed from text that ends right
// before an inaccessible page, then played through a 4-frame bitmap state
// whose strip and target lie between guard bytes. Every call must return,
// stay within its step budget and keep inside its memory.

#include "BitmapFixtures.h"
#include "GuardedMemory.h"
#include "LMBitmapState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace
{

// Script i uses seed kBaseSeed + i, so the seed printed for a failure reproduces that script and
// the rest of its random choices.
constexpr uint32_t kBaseSeed = 0x5EED1105;
constexpr int kScripts = 10000;
// This is also the capacity of the guarded text buffer.
constexpr size_t kMaxLength = 300;
constexpr int kFrames = 4;
// The strip is 12x2 and the canvas is 5x4.
constexpr int kFrameWidth = 3;
constexpr int kFrameHeight = 2;
// Each script is drawn kAdvanceCalls + 1 times, since the check also runs before the first
// Advance.
constexpr int kAdvanceCalls = 300;

// Named in the crash report when a script faults.
std::string g_currentCase;

// Prints the exception code and the current case, then ends the process with exit code 3. The
// return that follows is never reached.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info)
{
    std::fprintf(stderr, "fault 0x%08lX while playing %s\n",
        static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode), g_currentCase.c_str());
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

std::string Escape(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text) {
        char buffer[8];
        if (c == L'\r')
            out += "\\r";
        else if (c == L'\n')
            out += "\\n";
        else if (c == L'\t')
            out += "\\t";
        else if (c == L'\\' || c == L'"')
            out += std::string("\\") + static_cast<char>(c);
        else if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else {
            std::snprintf(buffer, sizeof(buffer), "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

// Uppercases each lowercase letter with probability one half, so keywords show up in mixed case.
std::wstring AnyCase(std::mt19937& rng, const wchar_t* word)
{
    std::wstring out(word);
    for (wchar_t& c : out) {
        if (c >= L'a' && c <= L'z' && rng() % 2)
            c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return out;
}

// Three calls in four yield one digit from 0 to 5, close to the 4-frame range. The rest yield 1 to
// 25 digits, enough to overflow any 32-bit number.
std::wstring Digits(std::mt19937& rng)
{
    if (rng() % 4)
        return std::wstring(1, static_cast<wchar_t>(L'0' + rng() % 6));
    std::wstring run(1 + rng() % 25, L'0');
    for (wchar_t& c : run)
        c = static_cast<wchar_t>(L'0' + rng() % 10);
    return run;
}

// Fourteen choices weighted as follows: keywords, digits, separators, blanks, letters, lone UTF-16
// surrogates (case 10), and any non-zero code unit.
std::wstring Piece(std::mt19937& rng)
{
    static const wchar_t* const kBreaks[] = { L"\r", L"\n", L"\r\n", L";" };
    static const wchar_t* const kBlanks[] = { L" ", L"\t", L"  " };
    switch (rng() % 14) {
    case 0:
        return AnyCase(rng, L"repeat ");
    case 1:
        return AnyCase(rng, L"end repeat");
    // Keywords count only at the start of a step: most come right after a break.
    case 12:
        return kBreaks[rng() % 4] + AnyCase(rng, L"repeat ") + Digits(rng);
    case 13:
        return kBreaks[rng() % 4] + AnyCase(rng, L"end repeat");
    case 2:
    case 3:
        return Digits(rng);
    case 4:
        return L"-";
    case 5:
        return L",";
    case 6:
        return L";";
    case 7:
        // Only \r, \n and \r\n are used here, since case 6 already covers ';'.
        return kBreaks[rng() % 3];
    case 8:
        return kBlanks[rng() % 3];
    case 9:
        return std::wstring(1, static_cast<wchar_t>((rng() % 2 ? L'a' : L'A') + rng() % 26));
    case 10:
        return std::wstring(1, static_cast<wchar_t>(0xD800 + rng() % 0x800));
    default:
        // 1 + rng() % 0xFFFF spans 1..0xFFFF and is never 0, so no terminator is embedded in the
        // text.
        return std::wstring(1, static_cast<wchar_t>(1 + rng() % 0xFFFF));
    }
}

// The length is drawn first. Cutting the text to that length can split a keyword or a \r\n at the
// end.
std::wstring RandomScript(std::mt19937& rng)
{
    size_t length = rng() % (kMaxLength + 1);
    std::wstring text;
    while (text.size() < length)
        text += Piece(rng);
    text.resize(length);
    return text;
}

// Counts steps as the parser is expected to: separators are ';', '\n' and a '\r' not followed by
// '\n', so "\r\n" counts once. At the last index, text[i + 1] reads the wstring's terminating
// L'\0'.
size_t ExpectedSteps(const std::wstring& text)
{
    if (text.empty())
        return 0;
    size_t steps = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L';' || text[i] == L'\n' || (text[i] == L'\r' && text[i + 1] != L'\n'))
            ++steps;
    }
    return steps;
}

class ScriptPlayer
{
public:
    ScriptPlayer()
        : stripMemory_(kFrames * kFrameWidth, kFrameHeight, 256)
        , canvas_(kFrameWidth + 2, kFrameHeight + 2, 256)
    {
        // The player's own reference keeps the strip alive between the states that each Play
        // creates and destroys on it.
        strip_ = new LMBitmap(stripMemory_.TakeBitmap(), LMBitmapHasAlpha | LMBitmapPremultiplied);
        strip_->AddRef();
        for (int y = 0; y < kFrameHeight; ++y) {
            for (int x = 0; x < kFrames * kFrameWidth; ++x)
                *strip_->PixelAt(x, y) = FrameColor(x / kFrameWidth);
        }
    }
    ~ScriptPlayer() { strip_->Release(); }

    testing::AssertionResult Play(const wchar_t* text, size_t expectedSteps, std::mt19937& rng);

private:
    // The blue channels are 0x3F, 0x7F, 0xBF and 0xFF for frames 0 to 3.
    static uint32_t FrameColor(int frame) { return Bgra(0x40 * (frame + 1) - 1, 0x11, 0x22, 0xFF); }
    testing::AssertionResult DrawAndCheck(LMBitmapState& state);

    GuardedDib stripMemory_;
    GuardedCanvas canvas_;
    LMBitmap* strip_ = nullptr;
};

// Draws a 3x2 frame at (1,1), so canvas pixel (3,2) is the frame's bottom-right corner and (0,0)
// must stay clear.
testing::AssertionResult ScriptPlayer::DrawAndCheck(LMBitmapState& state)
{
    canvas_.Fill(0);
    if (state.DrawFrame(canvas_.Dc(), 1, 1, 0, 0, kFrameWidth, kFrameHeight, 255) != 1)
        return testing::AssertionFailure() << "DrawFrame did not return 1";
    int index = state.GetFrameIndex();
    // An index outside 0..3 must draw nothing, although DrawFrame still has to return 1.
    uint32_t expected = index >= 0 && index < kFrames ? FrameColor(index) : 0;
    uint32_t drawn = canvas_.Pixel(kFrameWidth, kFrameHeight);
    if (drawn != expected || canvas_.Pixel(0, 0) != 0)
        return testing::AssertionFailure() << "frame " << index << " drew " << std::hex << drawn;
    if (!canvas_.Dib().GuardsIntact() || !stripMemory_.GuardsIntact())
        return testing::AssertionFailure() << "a guard byte changed";
    return testing::AssertionSuccess();
}

// Plays the script as an object would: starts it, advances it at rising times
// with random pending changes, and restarts it where an object would.
testing::AssertionResult ScriptPlayer::Play(
    const wchar_t* text, size_t expectedSteps, std::mt19937& rng)
{
    LMBitmapState state(L"Fuzz", strip_);
    // Adds LMFrameLoop or not, plus two random low flag bits.
    int flags = (rng() % 2 ? LMFrameLoop : 0) | static_cast<int>(rng() % 4);
    state.SetFrames(kFrames, 50, flags);
    int count = state.SetScript(text);
    if (static_cast<size_t>(count) != expectedSteps || state.ScriptSteps.size() != expectedSteps)
        return testing::AssertionFailure() << count << " steps, expected " << expectedSteps;
    // The per-call limit on visited steps grows with the square of the step count: 3 steps allow 2
    // * 16 = 32 visits.
    const int32_t budget = 2 * (count + 1) * (count + 1);
    DWORD now = rng();
    state.ResetScript();
    // As at an object's start, the first step picks the frame, and a state with no script shows
    // frame 0.
    state.CurrentFrame = state.HasScript() ? state.ScriptStep() : 0;
    state.LastTick = now;
    for (int call = 0; call <= kAdvanceCalls; ++call) {
        if (state.LastStepVisits > budget)
            return testing::AssertionFailure()
                << "call " << call << " visited " << state.LastStepVisits << " steps";
        testing::AssertionResult drawn = DrawAndCheck(state);
        if (!drawn)
            return drawn << " at call " << call;
        // Time rises by 0 to 259 each call from a random start, so the tick counter may wrap. One
        // call in four passes true to Advance.
        now += rng() % 260;
        int result = state.Advance(rng() % 4 == 0, now);
        if (result < LMAdvanceNone || result > LMAdvanceEnded)
            return testing::AssertionFailure() << "Advance returned " << result;
        // An ended script restarts the way it did at the start.
        if (result == LMAdvanceEnded) {
            state.ResetScript();
            state.CurrentFrame = state.HasScript() ? state.ScriptStep() : 0;
            state.LastTick = now;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace

TEST(FrameScriptFuzz, RandomScriptsParseAndPlayWithinBounds)
{
    GuardedText text(kMaxLength);
    ScriptPlayer player;
    LPTOP_LEVEL_EXCEPTION_FILTER previous = SetUnhandledExceptionFilter(&ReportCrash);
    for (int i = 0; i < kScripts; ++i) {
        uint32_t seed = kBaseSeed + static_cast<uint32_t>(i);
        std::mt19937 rng(seed);
        std::wstring script = RandomScript(rng);
        // Set before each Play, so a crash report names the seed and the escaped script.
        g_currentCase = "seed " + std::to_string(seed) + " script \"" + Escape(script) + "\"";
        testing::AssertionResult played = player.Play(text.Set(script), ExpectedSteps(script), rng);
        ASSERT_TRUE(played) << g_currentCase;
    }
    SetUnhandledExceptionFilter(previous);
}
