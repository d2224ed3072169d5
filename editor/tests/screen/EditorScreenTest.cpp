// The editor as a user meets it: the main frame with a theme open, each of
// its four tabs chosen with the mouse, the theme's Properties dialog, the
// open dialog and the question on closing an edited theme, read back from
// the screen (screenshots/editor-*.png).

#include "CEditorMFCView.h"
#include "CMDIChildWnd.h"
#include "CWinApp.h"
#include "DialogWatch.h"
#include "DocViewIds.h"
#include "DocViewTexts.h"
#include "EditorIds.h"
#include "EditorTestSupport.h"
#include "FileDialog.h"
#include "MessagePump.h"
#include "MouseInput.h"
#include "SampleLibrary.h"
#include "ScreenCapture.h"
#include "SoundFixtures.h"
#include "TestThemes.h"
#include "TextFit.h"

#include <commctrl.h>

#include <functional>
#include <memory>

namespace {

constexpr uint32_t kArrow = 0xD0452F, kHelp = 0x3A9E4C, kGrey = 0x808080;
constexpr POINT kAway{1270, 1010};

TestCursor Flat(int32_t role, uint32_t rgb)
{
    TestCursor cursor;
    cursor.Role = role;
    cursor.Colour = 0xFF000000u | rgb;
    return cursor;
}

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The middle of a window's close box on the screen: the points of its
// caption that hit-test as the close box.
POINT CloseBoxOf(HWND window)
{
    const RECT frame = ScreenRect(window);
    LONG count = 0, sumX = 0, sumY = 0;
    for (LONG y = frame.top; y < frame.top + 40; ++y) {
        for (LONG x = frame.right - 80; x < frame.right; ++x) {
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                ++count, sumX += x, sumY += y;
        }
    }
    return count ? POINT{sumX / count, sumY / count} : POINT{};
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class EditorScreenshot : public EditorAppTest {
protected:
    void SetUp() override { MoveMouseTo(kAway); }

    // The theme's path.
    std::wstring OpenTheme()
    {
        std::unique_ptr<CTheme> theme = MakeTestTheme({Flat(0, kArrow), Flat(1, kHelp)});
        AddTestEffect(*theme, 0);
        AddTestTrail(*theme, 0);
        AddTestSound(*theme, 0, MakeWave(64));
        const std::wstring path = folder_.File(L"Meadow.Trivane");
        EXPECT_TRUE(SaveTestTheme(path, *theme));
        Show(L"\"" + path + L"\"");
        return path;
    }

    void Show(const std::wstring& arguments)
    {
        ASSERT_TRUE(Start(arguments, SW_SHOWNORMAL));
        SetForegroundWindow(MainWindow());
        ASSERT_FALSE(Document(0)->Views().empty());
        view_ = dynamic_cast<CEditorMFCView*>(Document(0)->Views().front());
        ASSERT_NE(nullptr, view_);
        ASSERT_TRUE(WaitUntilStill(MainWindow()));
    }

    void ChooseTab(int tab)
    {
        HWND tabs = GetDlgItem(view_->TabHost, kIdTabControl);
        RECT item{};
        SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab),
                     reinterpret_cast<LPARAM>(&item));
        MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&item), 2);
        ClickMouse({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        MoveMouseTo(kAway);
        EXPECT_TRUE(WaitUntilStill(MainWindow()));
    }

    CEditorMFCView* view_ = nullptr;
};

// The texts of a grid's page: its scene (captions, links) and its pane's
// title bar.
std::vector<ShownText> GridPageTexts(const CEditorMFCView& view, int grid)
{
    return ShownTextsOfTrees({view.Grid(grid).SceneRoot, view.PaneTitleText(grid)});
}

}  // namespace

// Each tab shows its page with the theme's pictures where its grid lies;
// the cursors page's right column is in view, with no scroll bar.
TEST_F(EditorScreenshot, EachTabShowsItsPage)
{
    OpenTheme();
    HWND client = app_->MainFrame()->MDIClient();
    RECT visible{};
    GetClientRect(client, &visible);
    MapWindowPoints(client, nullptr, reinterpret_cast<POINT*>(&visible), 2);
    for (UINT control : {kIdCenterButton, kIdAlternateCheck}) {
        SCOPED_TRACE(control);
        EXPECT_TRUE(Inside(ScreenRect(GetDlgItem(view_->CursorPane, control)), visible));
    }
    // Pages other than the cursors page are made as their tab is chosen.
    const struct {
        int Tab;
        uint32_t Colour;
        int Pixels;
        const wchar_t* Screenshot;
    } tabs[] = {
        {kCursorsTab, kHelp, 32 * 32, L"editor-cursors-test-theme.png"},
        {kEffectsTab, kGrey, 8 * 8, L"editor-effects.png"},
        {kTrailsTab, kGrey, 4 * 4, L"editor-trails.png"},
        {kSoundsTab, 0, 0, L"editor-sounds.png"},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(tab.Screenshot)));
        ChooseTab(tab.Tab);
        EXPECT_EQ(tab.Tab, view_->CurrentTab);
        if (tab.Tab != kSoundsTab) {
            // The hot-spot marker lies over a corner of each picture.
            EXPECT_GE(FindColourOnScreen(ScreenRect(view_->SceneHost(tab.Tab)), tab.Colour).Count,
                      tab.Pixels / 3)
                << "the theme's picture in the grid";
        } else {
            EXPECT_TRUE(IsWindowVisible(view_->SoundsPage));
        }
        EXPECT_TRUE(ShowsWhatARepaintShows(MainWindow()));
        EXPECT_TRUE(WriteScreenshot(tab.Screenshot, *CopyClientFromScreen(MainWindow())));
    }
}

// The theme's Properties dialog and the open dialog over the editor.
TEST_F(EditorScreenshot, ItsDialogsAreDrawn)
{
    OpenTheme();
    boxes_.SetAnswer(IDCANCEL);
    const struct {
        const wchar_t* Caption;
        UINT Command;
        const wchar_t* Screenshot;
    } dialogs[] = {{L"Theme properties", kIdThemeProperties, L"editor-properties.png"},
                   {kTextOpenTitle, kIdFileOpen, L"editor-open-dialog.png"}};
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(dialog.Screenshot)));
        std::unique_ptr<DibCanvas> picture =
            PictureOfModalDialog(dialog.Caption, IDCANCEL, [&] { Command(dialog.Command); });
        ASSERT_NE(nullptr, picture) << "the dialog showed";
        EXPECT_TRUE(HasMoreThanOneColour(*picture));
        EXPECT_TRUE(WriteScreenshot(dialog.Screenshot, *picture));
    }
}

// Closing an edited document, or the program, asks "Save changes to
// <name>?" in the editor's box, answered here with the mouse: Yes saves and
// closes, No closes without saving, Cancel keeps the document open and
// edited, as does a save whose dialog is cancelled. The edit is a hot spot
// set with the mouse (a box typed in for a new document).
TEST_F(EditorScreenshot, ClosingAnEditedDocumentAsksToSaveIt)
{
    enum class Close { FrameBox, FileClose, FileExit, MainBox };
    const struct {
        Close How;
        bool Edited, Untitled;
        int Answer;
        bool Written, Open;
    } rows[] = {
        {Close::FrameBox, true, false, IDYES, true, false},
        {Close::FrameBox, true, false, IDNO, false, false},
        {Close::FileClose, true, false, IDCANCEL, false, true},
        {Close::FileExit, true, false, IDYES, true, false},
        {Close::MainBox, true, false, IDCANCEL, false, true},
        {Close::MainBox, true, false, IDNO, false, false},
        {Close::FileClose, true, true, IDYES, false, true},
        {Close::FrameBox, false, false, 0, false, false},
    };
    DocSetFileDialogHandler([](OPENFILENAMEW&, FileDialogKind) { return FALSE; });
    boxes_.SetAnswer(0);
    for (size_t index = 0; index < std::size(rows); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(index);
        std::wstring path = folder_.File(L"none");
        if (row.Untitled)
            Show(L"");
        else
            path = OpenTheme();
        const std::string original = FileBytes(path);
        if (row.Untitled) {
            SendDlgItemMessageW(view_->CursorPane, kIdHotSpotXBox, WM_CHAR, L'3', 0);
        } else if (row.Edited) {
            ClickMouse(FindColourOnScreen(ScreenRect(view_->CursorsSceneHost), kArrow).Centre);
            MoveMouseTo(kAway);
        }
        EXPECT_EQ(row.Edited, Document(0)->IsModified() != FALSE);
        const HWND main = MainWindow(), frame = view_->GetParentFrame()->GetSafeHwnd();
        const size_t asked = boxes_.Boxes().size();
        DialogWatch watch(AppTitle(), row.Answer, row.Answer ? 8000 : 1500, main);
        switch (row.How) {
        case Close::FrameBox:
            ClickMouseQueued(CloseBoxOf(frame));
            break;
        case Close::FileClose:
            Command(kIdFileClose);
            break;
        case Close::FileExit:
            Command(kIdAppExit);
            break;
        case Close::MainBox:
            SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
        EXPECT_EQ(row.Answer != 0, watch.Seen());
        std::vector<std::wstring> questions;
        for (size_t box = asked; box < boxes_.Boxes().size(); ++box) {
            questions.push_back(boxes_.Boxes()[box].Text);
            EXPECT_EQ(static_cast<UINT>(MB_YESNOCANCEL), boxes_.Boxes()[box].Type & MB_TYPEMASK);
        }
        const wchar_t* name = row.Untitled ? L"Trivane1" : L"Meadow.Trivane";
        EXPECT_EQ(row.Answer
                      ? std::vector<std::wstring>{std::wstring(L"Save changes to ") + name + L"?"}
                      : std::vector<std::wstring>{},
                  questions);
        EXPECT_EQ(row.Written, FileBytes(path) != original);
        EXPECT_EQ(row.Open, Document(0) != nullptr);
        if (row.Open) {
            EXPECT_TRUE(Document(0)->IsModified());
        }
        const bool closesProgram = row.How == Close::FileExit || row.How == Close::MainBox;
        EXPECT_EQ(row.Open || !closesProgram, IsWindow(main) != FALSE);
        if (index == 0) {
            std::unique_ptr<DibCanvas> picture = watch.TakePicture();
            ASSERT_NE(nullptr, picture);
            EXPECT_TRUE(WriteScreenshot(L"editor-save-question.png", *picture));
        }
        app_.reset();
        PumpMessagesFor(0);
    }
    DocSetFileDialogHandler(nullptr);
}

// No text of the three grid pages runs past its place or into another's.
TEST_F(EditorScreenshot, EveryTextFitsItsPlace)
{
    OpenTheme();
    const std::pair<int, const char*> pages[] = {
        {kCursorsTab, "cursors"}, {kEffectsTab, "effects"}, {kTrailsTab, "trails"}};
    for (int grid = 0; grid < kGridCount; ++grid) {
        ChooseTab(pages[grid].first);
        ExpectTextsFit(GridPageTexts(*view_, grid), {MainWindow()}, pages[grid].second);
        EXPECT_TRUE(WriteScreenshot(ViewScreenshotName("editor-fit", pages[grid].second),
                                    *CopyClientFromScreen(MainWindow())));
    }
}

// The README's picture of the editor: the package's default theme open on
// its cursors page, its pointers in the grid.
TEST_F(EditorScreenshot, TheReadmePictureShowsTheDefaultTheme)
{
    ASSERT_TRUE(WriteSampleLibrary(folder_.Path(), folder_.Path()));
    // Its busy pointers move on: the window is never still.
    ASSERT_TRUE(Start(L"\"" + folder_.File(kDefaultThemeFile) + L"\"", SW_SHOWNORMAL));
    SetForegroundWindow(MainWindow());
    PumpMessagesFor(1000);
    ASSERT_FALSE(Document(0)->Views().empty());
    const auto* view = dynamic_cast<CEditorMFCView*>(Document(0)->Views().front());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(kCursorsTab, view->CurrentTab);
    EXPECT_TRUE(HasMoreThanOneColour(*CopyClientFromScreen(view->CursorsSceneHost)));
    EXPECT_TRUE(WriteScreenshot(L"editor-cursors.png", *CopyClientFromScreen(MainWindow())));
}
