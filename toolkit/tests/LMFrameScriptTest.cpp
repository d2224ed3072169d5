/*
 * Checks the frame-script parser, which turns text split by ';', CR or LF into LMFrameScriptStep
 * entries, along with its helpers ParseNumber and SkipToToken. Parse copies each text into a
 * GuardedText buffer, which the file's own comment describes as ending right before an
 * inaccessible page. It also checks that the returned count matches the vector. ExpectSteps
 * compares a parsed table with compact Expected rows. Fields other than the kind are compared only
 * for play and repeat steps, so end-repeat rows just hold zeros.
 */
#include "LMFrameScript.h"
#include "GuardedMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// {first, last, interval, kind}; the count of a "repeat" goes in first.
struct Expected {
    int32_t first, last, interval, kind;
};

constexpr int32_t R = LMScriptRepeat;
constexpr int32_t E = LMScriptEndRepeat;

std::vector<LMFrameScriptStep> Parse(const std::wstring& text)
{
    GuardedText guarded(text.size());
    std::vector<LMFrameScriptStep> steps;
    int count = ParseFrameScript(guarded.Set(text), &steps);
    // EXPECT rather than ASSERT, so a count mismatch is recorded but the table is still returned
    // for ExpectSteps to inspect.
    EXPECT_EQ(static_cast<int>(steps.size()), count);
    return steps;
}

void ExpectSteps(const std::vector<Expected>& expected, const std::vector<LMFrameScriptStep>& steps)
{
    // A fatal assertion here returns only from ExpectSteps, which keeps the loop from indexing
    // past the shorter vector.
    ASSERT_EQ(expected.size(), steps.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const LMFrameScriptStep& step = steps[i];
        EXPECT_EQ(expected[i].kind, step.Kind);
        if (step.Kind == LMScriptRepeat) {
            EXPECT_EQ(expected[i].first, step.RepeatCount);
            EXPECT_EQ(0, step.PassCounter);
        } else if (step.Kind == LMScriptPlay) {
            EXPECT_EQ(expected[i].first, step.First);
            EXPECT_EQ(expected[i].last, step.Last);
            EXPECT_EQ(expected[i].interval, step.Interval);
        }
    }
}

} // namespace

TEST(ParseFrameScript, StepTables)
{
    struct Case {
        const wchar_t* text;
        std::vector<Expected> steps;
    };
    // In "4-2,30;6" the bare 6 inherits 30 because an interval carries forward; "2;5,100;7" keeps
    // 200 until ",100". A second number replaces the first: "1 5" gives 5, and "5- 7" gives 7 with
    // no last. A keyword counts only with one space before its number: a leading tab, two spaces,
    // a second number, or a number after "end repeat" each give a play step instead.
    const Case cases[] = {
        { L"4-2,30;6", { { 4, 2, 30, 0 }, { 6, 0, 30, 0 } } },
        { L"12 4,60", { { 4, 0, 60, 0 } } },
        { L"9-,40", { { 9, 0, 40, 0 } } },
        { L"REPEAT 2;1;End Repeat", { { 2, 0, 0, R }, { 1, 0, 200, 0 }, { 0, 0, 0, E } } },
        { L"\trepeat 2;3", { { 2, 0, 200, 0 }, { 3, 0, 200, 0 } } },
        { L"repeat 2 5;end repeat", { { 5, 0, 200, 0 }, { 0, 0, 0, E } } },
        { L"7\n\r\n\r8",
            { { 7, 0, 200, 0 }, { 0, 0, 200, 0 }, { 0, 0, 200, 0 }, { 8, 0, 200, 0 } } },
        { L"1-3", { { 1, 3, 200, 0 } } },
        { L"3-1,50", { { 3, 1, 50, 0 } } },
        { L"2;5,100;7", { { 2, 0, 200, 0 }, { 5, 0, 100, 0 }, { 7, 0, 100, 0 } } },
        { L"1 5", { { 5, 0, 200, 0 } } },
        { L"5- 7", { { 7, 0, 200, 0 } } },
        { L"1, 50", { { 1, 0, 50, 0 } } },
        { L"repeat  3", { { 3, 0, 200, 0 } } },
        { L"repeat 3x", { { 3, 0, 0, R } } },
        { L"1\r\n", { { 1, 0, 200, 0 }, { 0, 0, 200, 0 } } },
        { L"end repeat 4", { { 4, 0, 200, 0 } } },
        { L"x;;", { { 0, 0, 200, 0 }, { 0, 0, 200, 0 }, { 0, 0, 200, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        ExpectSteps(c.steps, Parse(c.text));
    }
}

TEST(ParseFrameScript, EmptyTextGivesNoTable)
{
    // The vector starts with three entries so the test shows it is emptied; empty and null text
    // both yield zero.
    std::vector<LMFrameScriptStep> steps(3);
    EXPECT_EQ(0, ParseFrameScript(L"", &steps));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(0, ParseFrameScript(nullptr, &steps));
    EXPECT_TRUE(steps.empty());
}

// Each separator adds one entry, and a CR directly followed by LF counts once. So "\r\n" gives 2
// entries, "\n\r" gives 3 and "\r\r\n\n" gives 4.
TEST(ParseFrameScript, OneEntryPerSeparatorPlusOne)
{
    struct Case {
        const wchar_t* text;
        size_t entries;
    };
    const Case cases[] = {
        { L"1", 1 },
        { L";", 2 },
        { L"\r\n", 2 },
        { L"\n\r", 3 },
        { L"\r\r\n\n", 4 },
        { L"1;2;3", 3 },
        { L"a\rb\nc;d", 4 },
        { L"\r", 2 },
        { L"repeat 1\r\n", 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(c.entries, Parse(c.text).size());
    }
}

// Scripts come from files: past either limit a script has no steps at all
// (the step limit at its edge is read through a theme file in theme_tests).
TEST(ParseFrameScript, ScriptsPastTheLimitsGiveNoTable)
{
    // 2*kLMMaxScriptSteps-1 semicolons make 2*kLMMaxScriptSteps entries, past the step limit.
    std::wstring manySteps(2 * kLMMaxScriptSteps - 1, L';');
    // Exactly kLMMaxScriptChars characters, a '1' then spaces, still parse as one step; one more
    // space yields no table.
    std::wstring longText(kLMMaxScriptChars, L' ');
    longText[0] = L'1';
    struct Case {
        const char* name;
        std::wstring text;
        size_t entries;
    };
    const Case cases[] = {
        { "far more steps", manySteps, 0 },
        { "text at the limit", longText, 1 },
        { "one character more", longText + L" ", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LMFrameScriptStep> steps(3);
        EXPECT_EQ(static_cast<int>(c.entries), ParseFrameScript(c.text.c_str(), &steps));
        EXPECT_EQ(c.entries, steps.size());
    }
}

// Every text below ends right before an inaccessible page: a keyword cut by
// the end must stop at the terminator.
TEST(ParseFrameScript, KeywordsCutByTheEndReadNothingPastIt)
{
    const wchar_t* texts[]
        = { L"e", L"end", L"end rep", L"end repea", L"r", L"repeat", L"REPEAT", L"repeat ",
              L"1;end r", L"1-", L"1,", L"2-3,", L"-", L",", L"\r", L"9999999999999999999999999" };
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        std::vector<LMFrameScriptStep> steps = Parse(text);
        EXPECT_FALSE(steps.empty());
    }
    // "repeat " with nothing after is a repeat of count 0, "end repea" is a play step of 0, and
    // "1;end r" is a play 1 followed by a play 0.
    ExpectSteps({ { 0, 0, 0, R } }, Parse(L"repeat "));
    ExpectSteps({ { 0, 0, 200, 0 } }, Parse(L"end repea"));
    ExpectSteps({ { 1, 0, 200, 0 }, { 0, 0, 200, 0 } }, Parse(L"1;end r"));
}

TEST(ParseFrameScript, NumbersSaturate)
{
    // Values saturate at 2147483647 rather than wrapping, so 2147483648 and a 19-digit run both
    // read as the maximum.
    ExpectSteps({ { 2147483647, 0, 200, 0 } }, Parse(L"2147483647"));
    ExpectSteps({ { 2147483647, 0, 200, 0 } }, Parse(L"2147483648"));
    ExpectSteps({ { 2147483647, 0, 200, 0 } }, Parse(L"9999999999999999999"));
    // Last and interval saturate independently, and the saturated interval carries over to the
    // following step 3.
    ExpectSteps({ { 1, 2147483647, 2147483647, 0 }, { 3, 0, 2147483647, 0 } },
        Parse(L"1-99999999999999999999999,1234567890123456789012345;3"));
    ExpectSteps(
        { { 2147483647, 0, 0, R } }, Parse(L"repeat 00000000000000000000000000099999999999"));
    // Leading zeros do not count toward overflow: 31 digits ending in 7 read as 7.
    ExpectSteps({ { 7, 0, 200, 0 } }, Parse(L"0000000000000000000000000000007"));
}

TEST(ParseNumber, ReadsTheDigitRunAndMovesPastIt)
{
    // "0042x" reads 42 and leaves position on 'x'; a second call there finds no digit, returns 0
    // and does not move.
    const wchar_t* text = L"0042x";
    const wchar_t* position = text;
    EXPECT_EQ(42, ParseNumber(&position));
    EXPECT_EQ(text + 4, position);
    EXPECT_EQ(0, ParseNumber(&position));
    EXPECT_EQ(text + 4, position);
    const wchar_t* longRun = L"123456789012345678901234567890;";
    position = longRun;
    // A 30-digit run saturates but is still consumed entirely, leaving position on ';'.
    EXPECT_EQ(2147483647, ParseNumber(&position));
    EXPECT_EQ(L';', *position);
}

TEST(SkipToToken, StopsAtTokensAndTheEnd)
{
    struct Case {
        const wchar_t* text;
        size_t stop;
    };
    // SkipToToken passes letters, spaces and tabs. It stops at the first digit, ',', '-', ';', CR,
    // LF or the terminator, so "abc" stops at index 3.
    const Case cases[] = {
        { L"ab7", 2 },
        { L" ,", 1 },
        { L"\t-", 1 },
        { L"xy;", 2 },
        { L"q\r", 1 },
        { L"q\n", 1 },
        { L"abc", 3 },
        { L"", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(c.text + c.stop, SkipToToken(c.text));
    }
}
