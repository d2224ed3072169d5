// Small files made to hurt: they load within bounded memory and GDI objects,
// or fail clearly.

#include "ArchiveTestSupport.h"
#include "ContainerBytes.h"
#include "LMFrameScript.h"
#include "MessageBoxRecorder.h"
#include "ThemeContainerFormat.h"
#include "ThemeListBuild.h"
#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string CursorBytes(uint32_t role, uint32_t state, const std::wstring& script = L"")
{
    ImageRecordPlan plan;
    plan.Role = role;
    plan.State = state;
    plan.Frames = 2;
    plan.Width = 2;
    plan.Pixels = PatternPixels(2, 1, static_cast<uint8_t>(role));
    if (!script.empty())
        plan.Script = script;
    return ImageRecord(plan);
}

std::string ThemeOf(std::vector<std::string> records)
{
    ContainerPlan plan;
    plan.ContentFlags = 1;
    plan.Compressed = true;
    plan.Records = std::move(records);
    return BuildContainer(plan).File;
}

// "1;1;...": one step per frame shown.
std::wstring ScriptOfSteps(size_t steps)
{
    std::wstring script;
    script.reserve(2 * steps);
    for (size_t i = 0; i < steps; ++i)
        script += i ? L";1" : L"1";
    return script;
}

// An archive of one good arrow and every other role's picture damaged.
std::string ArchiveOfDamagedPictures()
{
    std::string ini = "[Arrow]\r\nFrames=1\r\nStdCursor=0\r\n";
    ArchiveFiles files = {{"Arrow.png", PngBytes(4, 4, 0xFF0000)}};
    for (const char* role :
         {"Help", "AppStarting", "Wait", "Cross", "IBeam", "NWPen", "NO", "SizeNS", "SizeS"}) {
        ini += "[" + std::string(role) + "]\r\nFrames=1\r\nStdCursor=0\r\n";
        files.push_back({role + std::string(".png"), "\x89PNG\r\n\x1a\n damaged"});
    }
    return SchemeArchive(ini, files).File;
}

DWORD GdiObjects()
{
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

}  // namespace

TEST(HostileTheme, ScriptsPastTheLimitLeaveAPlainStrip)
{
    struct Row {
        size_t Steps;
        bool Kept;
    };
    const Row rows[] = {{kLMMaxScriptSteps, true}, {kLMMaxScriptSteps + 1, false}};
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Steps);
        std::wstring path = WriteTestFile(folder, L"script.trivane",
                                          ThemeOf({CursorBytes(0, 1, ScriptOfSteps(row.Steps))}));
        CTheme theme;
        ASSERT_EQ(1, theme.Load(path.c_str(), 0));
        const CThemeCursor* cursor = theme.FindCursor(0, 1, 1);
        ASSERT_NE(nullptr, cursor);
        ASSERT_NE(nullptr, cursor->Animation);
        EXPECT_EQ(row.Kept, cursor->Script != nullptr);
        EXPECT_EQ(row.Kept ? static_cast<int>(row.Steps) : 0, cursor->Animation->ScriptStepCount());
    }
}

// Every record is a cursor: repeats of the 80 role-state pairs a program can
// ask for, and pairs none asks for. The count a DC and a DIB per record once
// took exhausted the process's GDI objects.
TEST(HostileTheme, ManyRecordsCostFewGdiObjects)
{
    struct Row {
        uint32_t Records;
        int Loads;
    };
    const Row rows[] = {{kMaxThemeRecords, 1}, {40000, 0}};
    const uint32_t states[] = {1, 2, 4, 6, 3};
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Records);
        std::vector<std::string> records;
        for (uint32_t i = 0; i < row.Records; ++i)
            records.push_back(CursorBytes(i % 25, states[(i / 25) % 5]));
        std::wstring path = WriteTestFile(folder, L"many.trivane", ThemeOf(std::move(records)));
        DWORD before = GdiObjects();
        CTheme theme;
        ASSERT_EQ(row.Loads, theme.Load(path.c_str(), 0));
        EXPECT_LT(GdiObjects(), before + 200);
        EXPECT_LE(theme.CursorCount(), kCursorRoleCount * 4);
    }
}

// Each damaged picture once raised a box naming a file in a temporary folder.
TEST(HostileTheme, ALoadOfDamagedPicturesShowsOneBoxNamingTheThemeFile)
{
    TempFolder folder;
    std::wstring path = WriteTestFile(folder, L"Damaged.PvltTheme", ArchiveOfDamagedPictures());
    for (bool inListBuild : {false, true}) {
        SCOPED_TRACE(inListBuild ? "in a list build" : "alone");
        ForgetUnreadableThemeFiles();
        MessageBoxRecorder boxes;
        auto load = [&path] {
            auto theme = std::make_unique<CTheme>();
            EXPECT_EQ(1, theme->Load(path.c_str(), 0));
            return theme;
        };
        if (inListBuild)
            ThemeListBuild(nullptr).Load(path.c_str(), load);
        else
            load();
        ASSERT_EQ(1u, boxes.Boxes().size());
        const std::wstring& text = boxes.Boxes()[0].Text;
        EXPECT_NE(std::wstring::npos, text.find(inListBuild ? L"Damaged.PvltTheme" : path))
            << std::string(text.begin(), text.end());
    }
}
