// What the pages say their controls do is what they do: a click on a row
// selects it, a second click or Apply uses it, and "Theme editor" (26)
// opens the editor on a blank theme. Each text fits its place.

#include "PanelScreen.h"

#include "ChildProcess.h"
#include "FactorySupport.h"

namespace {

constexpr POINT kDescriptionAt{128, 40};
// The page's content starts below this line: the description must end
// above it.
constexpr int kContentTop = 104;
constexpr int kButtonMargin = 8;

// The page's description label.
const LMObj* DescriptionOf(const LMObj* page)
{
    for (const LMObj* child : page->Children) {
        if (child->VisibleX == kDescriptionAt.x && child->VisibleY == kDescriptionAt.y)
            return child;
    }
    return nullptr;
}

using ControlTextsScreen = PanelScreen;

}  // namespace

TEST_F(ControlTextsScreen, EachPageSaysWhatAClickAndApplyDoAndTheyDoIt)
{
    WriteLibrary();
    Open();
    const struct {
        int Page, Text;
        const wchar_t* Says;
    } pages[] = {{kThemesPage, 2, L"second click or Apply"},
                 {kThemeCursorsPage, 7, L"Use theme or Apply"},
                 {kEffectsPage, 54, L"second click or Apply"},
                 {kSoundsPage, 80, L"second click or Apply"},
                 {kTrailsPage, 65, L"second click or Apply"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.Text);
        EXPECT_NE(std::wstring::npos, std::wstring(UiText(page.Text)).find(page.Says));
        const LMObj* description = DescriptionOf(Library.Pages[static_cast<size_t>(page.Page)]);
        ASSERT_NE(nullptr, description);
        EXPECT_LE(description->VisibleY + description->VisibleHeight, kContentTop) << "it fits";
    }
    // Every push button's caption fits on one line within its borders.
    const std::pair<int, int> buttons[] = {
        {kIdEditorButton, 5},      {kIdApplyShownTheme, 9}, {kIdApplyTheme, 4},
        {kIdApplyShownCursors, 4}, {kIdApplyEffects, 4},    {kIdApplyTrail, 4},
        {kIdApplySounds, 4},       {kIdApplySettings, 4},   {kIdHotKeyButton, 68}};
    for (const auto& [id, text] : buttons) {
        SCOPED_TRACE(id);
        auto natural =
            MakeTextState(L"Default", UiText(text), PanelSizes.LabelSize, 0, 0, 0, kTextCentre, 0);
        EXPECT_LE(natural->FrameWidth, Control(id)->VisibleWidth - 2 * kButtonMargin);
    }

    // A click selects a theme; a second one, a moment later, only counts
    // as a click; a quick second one uses it.
    ShowPage(kThemesTab);
    ClickMouse(ThemeRow(1));
    PumpMessagesFor(600);
    ClickMouse(ThemeRow(1));
    PumpMessagesFor(600);
    EXPECT_EQ(1, Library.ThemeList.Selected);
    EXPECT_EQ(nullptr, PanelCurrentTheme);
    EXPECT_TRUE(world_.Launches.empty());
    ClickMouse(ThemeRow(1));
    ClickMouse(ThemeRow(1));
    MoveAway();
    EXPECT_NE(nullptr, PanelCurrentTheme);

    // Button 26 says it opens the editor, and opens it on a blank theme.
    const std::wstring caption = UiText(5);
    EXPECT_NE(std::wstring::npos, caption.find(L"ditor"));
    const CQVObj* editor = Control(kIdEditorButton);
    world_.Launches.clear();
    Click(editor);
    ASSERT_EQ(1u, world_.Launches.size());
    EXPECT_EQ(TestProgramFolder() + L"\\Trivane Theme Editor.exe", world_.Launches[0].File);
    EXPECT_FALSE(world_.Launches[0].Parameters.has_value());
    Screenshot(L"panel-themes-texts.png");
}
