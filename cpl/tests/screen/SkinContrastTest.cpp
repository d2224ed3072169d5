// Every text the settings page draws reads on the skin under it, theme
// names over the strip's selection frame too, and stays in its place.

#include "CplTestSupport.h"

#include "COptionsPane.h"
#include "CThemePane.h"
#include "MessagePump.h"
#include "MouseInput.h"
#include "ScreenCapture.h"
#include "SettingsPage.h"
#include "TextContrast.h"
#include "TextFit.h"

#include <functional>

using namespace cpl;

namespace {

POINT Centre(const RECT& box)
{
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// The texts of every window the page's objects lie in.
std::vector<ShownText> PageTexts()
{
    return ShownTextsOfTrees(
        {PageState.Bar, ThemePane.StripList, ThemePane.PreviewList, OptionsPane.Preview});
}

class SkinContrast : public PageFixture {
protected:
    // Opens the page over three themes and shows the themes pane with a
    // cell lit, then the options pane, handing each view to `check`.
    void WalkPage(const std::function<void(const char*)>& check);
};

}  // namespace

void SkinContrast::WalkPage(const std::function<void(const char*)>& check)
{
    for (const wchar_t* name : {L"Aspen", L"Juniper", L"Larch"}) {
        ASSERT_TRUE(WriteCursorTheme(themes_.File(std::wstring(name) + L".Trivane"),
                                     {{0, 1, 32, 32}, {1, 1, 32, 32}}));
    }
    MoveMouseTo({1270, 1010});
    ASSERT_NE(nullptr, OpenPage());
    EnableWindow(page_, TRUE);
    ShowWindow(page_, SW_SHOW);
    ShowWindow(host_, SW_SHOW);
    SetForegroundWindow(host_);
    ASSERT_GE(ThemePane.CellRecords.size(), 3u);
    // The strip's frame follows the pointer onto a cell.
    MoveMouseTo(Centre(ScreenRectOfObject(ThemePane.StripList->Children.front())));
    ASSERT_TRUE(WaitUntilStill(host_));
    check("themes, cell lit");
    ClickMouse(Centre(ScreenRectOfObject(PageState.Buttons[kBarOptions])));
    MoveMouseTo({1270, 1010});
    ASSERT_TRUE(WaitUntilStill(host_));
    check("options");
}

TEST_F(SkinContrast, EveryTextReadsOnTheSkinUnderIt)
{
    WalkPage([this](const char* view) { ExpectTextsRead(PageTexts(), {host_}, view); });
}

// No text runs past its place or into another's, on both panes.
TEST_F(SkinContrast, EveryTextFitsItsPlace)
{
    WalkPage([this](const char* view) {
        ExpectTextsFit(PageTexts(), {host_}, view);
        // The page alone: its test host is larger than the page.
        EXPECT_TRUE(WriteScreenshot(ViewScreenshotName("settings-page", view),
                                    *CopyClientFromScreen(page_)));
    });
}
