// The theme cursors page applies the theme it shows: its file, wherever a
// rebuild of the list has put its row, and nothing when that file no
// longer loads. The theme list keeps its rows on their files.

#include "PanelScreen.h"

#include "MessageBoxRecorder.h"

#include <map>

namespace {

const std::map<std::wstring, uint32_t> kColours = {
    {L"Alder", 0xA01010}, {L"Beech", 0x10A010}, {L"Cedar", 0x1010A0}, {L"Dogwood", 0xA0A010}};

class CursorsPageScreen : public PanelScreen {
protected:
    // Four themes of their own colours; the list's order is the folder's.
    void WriteFourThemes()
    {
        for (const auto& [name, colour] : kColours) {
            ASSERT_TRUE(SaveTestTheme(themes_.File(name + L".Trivane"),
                                      *NamedTheme(name.c_str(), {FlatCursor(colour)})));
        }
    }
    std::wstring NameOfRow(int row) const { return Library.Themes[row - 1].DisplayName; }
    int RowOf(const std::wstring& name) const
    {
        for (size_t i = 0; i < Library.Themes.size(); ++i) {
            if (name == Library.Themes[i].DisplayName)
                return static_cast<int>(i) + 1;
        }
        return -1;
    }
    // The row selected with the mouse, and its cursors shown on their page.
    void ShowCursorsOfRow(int row)
    {
        ClickMouse(ThemeRow(row));
        PumpMessagesFor(800);  // the row buttons wait 750 ms after a row click
        Click(Library.RowButtons.Cursors);
        ASSERT_TRUE(Library.Pages[kThemeCursorsPage]->Shown);
    }
    // The first row's file deleted, and the folder watcher's rebuild done.
    void DeleteFirstRowsFile()
    {
        const size_t before = Library.Themes.size();
        ASSERT_TRUE(DeleteFileW(Library.Themes[0].Path));
        ASSERT_TRUE(PumpMessagesUntil([&] { return Library.Themes.size() < before; }, 8000));
        WaitUntilStill(dialog_);
    }
    // The dialog gone, and the library and current theme with it.
    void CloseAndEmpty()
    {
        DestroyWindow(dialog_);
        dialog_ = nullptr;
        for (const auto& [name, colour] : kColours)
            DeleteFileW(themes_.File(name + L".Trivane").c_str());
        DeleteFileW(CurrentFile().c_str());
        world_.Clear();
    }
};

std::wstring CurrentName()
{
    wchar_t name[MAX_PATH] = {};
    if (PanelCurrentTheme)
        PanelCurrentTheme->GetDisplayName(name, MAX_PATH);
    return name;
}

}  // namespace

// The page showed the third row's theme; the first row's file went, so the
// shown theme moved up a row and another one took its number. "Use this
// theme" (37) and Apply (94) make the shown theme current; its row is the
// applied and the selected one, and the cursor strip shows its picture.
TEST_F(CursorsPageScreen, ItAppliesTheThemeItShowsAfterTheListChanged)
{
    for (int button : {kIdApplyShownTheme, kIdApplyShownCursors}) {
        SCOPED_TRACE(button);
        WriteFourThemes();
        Open();
        ShowCursorsOfRow(3);
        const std::wstring shown = NameOfRow(3);
        DeleteFirstRowsFile();
        ASSERT_EQ(2, RowOf(shown));
        EXPECT_EQ(2, Library.ThemeList.Selected) << "the selection follows its file";
        EXPECT_EQ(2 * 62 + 2, Library.ThemeList.SelectionBar->VisibleY);

        Click(Control(button));
        EXPECT_EQ(shown, CurrentName());
        EXPECT_EQ(2, Library.AppliedThemeRow);
        EXPECT_EQ(1u, world_.Launches.size()) << "the engine was started once";
        EXPECT_EQ(button == kIdApplyShownTheme, Library.Pages[kThemesPage]->Shown);
        ShowPage(kThemesTab);
        EXPECT_GT(ColourOn(Library.CursorStrip, kColours.at(shown)), 100);
        CloseAndEmpty();
    }
}

// The shown theme's file was spoilt while the page showed it: "Use this
// theme" says so once, and nothing is composed, written or applied.
TEST_F(CursorsPageScreen, NothingIsAppliedWhenTheShownFileNoLongerLoads)
{
    WriteFourThemes();
    Open();
    ShowCursorsOfRow(2);
    const std::wstring path = Library.Themes[1].Path;
    ASSERT_TRUE(SaveCutShort(path, *NamedTheme(L"Spoilt")));
    MessageBoxRecorder boxes;
    // Counted at once: the folder watcher's rebuild a second later says
    // its own.
    ClickMouse(Centre(Control(kIdApplyShownTheme)));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::wstring::npos, boxes.Boxes()[0].Text.find(L".Trivane"));
    MoveAway();
    EXPECT_EQ(nullptr, PanelCurrentTheme);
    EXPECT_TRUE(world_.Launches.empty() && world_.Posts.empty()) << "the engine was not told";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(CurrentFile().c_str()));
    EXPECT_TRUE(Library.Pages[kThemeCursorsPage]->Shown);
}
