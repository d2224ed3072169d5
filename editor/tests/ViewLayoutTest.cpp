// The view's construction and layout, its dialogs and images, and the small
// routines it shares with its pages.

#include "DibCanvas.h"
#include "EditorDialogs.h"
#include "EditorIds.h"
#include "EditorObjects.h"
#include "LMObjWindow.h"
#include "LMProcs.h"
#include "PngResource.h"
#include "ViewTestSupport.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Reads each tab's caption in tab order through TCM_GETITEMW into a 64-character buffer, so a
// longer caption comes back cut to 63 characters.
std::vector<std::wstring> TabTexts(HWND tabs)
{
    std::vector<std::wstring> texts;
    int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        texts.emplace_back(text);
    }
    return texts;
}

// Returns the list box's rows in index order, each read with LB_GETTEXT into a 64-character
// buffer.
std::vector<std::wstring> ListRows(HWND list)
{
    std::vector<std::wstring> rows;
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        rows.emplace_back(text);
    }
    return rows;
}

// A page that has not been made yet is a null HWND, and HasVisibleStyle returns false for null, so
// such a page counts as hidden here.
std::vector<int> VisiblePages(const CEditorMFCView& view)
{
    std::vector<int> visible;
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (HasVisibleStyle(view.Page(tab)))
            visible.push_back(tab);
    }
    return visible;
}

// The right edge of each link, against the cursors frame's width.
std::vector<int> LinkRightEdges(const CEditorMFCView& view)
{
    // The third entry is the frame's width less 6, so when all three entries are equal, both links
    // end 6 pixels in from the frame's right edge, whatever their own widths.
    return {view.NormalLink->VisibleX + view.NormalLink->VisibleWidth,
            view.PressedLink->VisibleX + view.PressedLink->VisibleWidth,
            view.CursorsFrame->VisibleWidth - 6};
}

}  // namespace

TEST_F(EditorViewTest, InitialUpdateMakesAndShowsOnlyTheCursorsPage)
{
    // StartView sizes the view to 900 by 600, but only the cursors page and its pane are made at
    // this point.
    StartView();
    const CEditorMFCView& view = *view_;
    EXPECT_EQ(view_, Document(0)->View);
    EXPECT_EQ((std::vector<int>{kCursorsTab}), VisiblePages(view));
    EXPECT_EQ((std::vector<std::wstring>{L"Cursors", L"Special effects", L"Trails", L"Sounds"}),
              TabTexts(GetDlgItem(view.TabHost, kIdTabControl)));
    // All five handles are null until their tab is first selected; the later test selects each tab
    // to check this.
    EXPECT_EQ((std::vector<HWND>(5, nullptr)),
              (std::vector<HWND>{view.EffectsPage, view.TrailsPage, view.SoundsPage,
                                 view.EffectPane, view.TrailPane}))
        << "the other pages are made when first shown";

    // While the title bar is in its Normal state, the normal link is hidden (Shown 0) and the
    // pressed link is shown (1).
    EXPECT_EQ((std::vector<int>{0, 1}),
              (std::vector<int>{view.NormalLink->Shown, view.PressedLink->Shown}));
    EXPECT_EQ(L"Normal", view.TitleBar->CurrentState->Name);
    EXPECT_EQ((std::vector<LMObj*>{view.TitleBar, view.NormalLink, view.PressedLink}),
              (std::vector<LMObj*>{view.Item(kItemTitleBar), view.Item(kItemNormalLink),
                                   view.Item(kItemPressedLink)}));
    EXPECT_EQ(L"Normal - Standard select properties", PaneTitleOf(view, kCursorsTab));
    // The selection frame starts shown at 3,3, on the first cell of the grid.
    const LMObj* frame = view.Grid(kCursorsTab).SelectionFrame;
    EXPECT_EQ((std::vector<int>{1, 3, 3}),
              (std::vector<int>{frame->Shown, frame->VisibleX, frame->VisibleY}));
    // Each dialog keeps a pointer to its view in the "classptr" window property; the pane test
    // below shows that an edit is ignored while that property is missing.
    for (HWND dialog : {view.TabHost, view.CursorsPage, view.CursorPane})
        EXPECT_EQ(view_, GetPropW(dialog, L"classptr"));
    // EnableTabTexture returns 1 only when uxtheme.dll is already loaded in the process, and 0
    // otherwise.
    EXPECT_EQ(GetModuleHandleW(L"uxtheme.dll") ? 1 : 0,
              LMProcs::EnableTabTexture(view.CursorsPage));
}

// The effects, trails and sounds pages are made on their first show: laid
// out for the view's size then, their panes filled with the first item, their
// grids built, as when every page was made with the view.
TEST_F(EditorViewTest, APageMadeOnItsFirstShowIsLaidOutAndFilledAsTheOthers)
{
    StartView();
    CEditorMFCDoc* document = Document(0);
    // Both images go into the document before the effects and trails pages exist, so the first
    // show must fill the panes from the stored entries.
    ASSERT_EQ(1, document->ImportEffectImage(0, WriteBmp(L"effect.bmp", 80, 40).c_str()));
    ASSERT_EQ(1, document->ImportTrailImage(0, WriteBmp(L"trail.bmp", 30, 30).c_str()));
    document->GetEffect(0)->HotSpotX = 4;
    document->GetTrail(0)->TrailsPerSecond = 35;
    // Clearing the flag here lets the check at each page's first show prove that showing it marks
    // nothing modified.
    document->SetModifiedFlag(FALSE);
    // Nothing was typed into a pane not made yet: a save keeps its item.
    view_->CommitAllPanes();
    // The values set straight on the entries survive the commit unchanged.
    EXPECT_EQ((Ints{4, 35}),
              (Ints{document->GetEffect(0)->HotSpotX, document->GetTrail(0)->TrailsPerSecond}));

    // The view is resized before the pages exist, so they must take this size when made instead of
    // the 900 by 600 used at start.
    view_->OnSize(0, 760, 520);
    // The pane's x is 760 - 340 = 420 unless the page width of 720 less the cursor pane's width is
    // smaller; with a 320-wide pane, for example, 720 - 320 = 400 wins.
    const int pane = std::min(760 - 340, 720 - ChildRectOf(view_->CursorPane)[2]);
    struct Row {
        const char* What;
        int Tab;
        const CThemeEntry* Entry;
        const wchar_t* Title;
        size_t Cells;
    };
    // The effects grid has 9 cells and the trails grid 3; the sounds page has no pane or grid, so
    // its title, entry and cell count are left empty.
    const Row rows[] = {
        {"effects", kEffectsTab, document->GetEffect(0), L"Left down properties", 9},
        {"trails", kTrailsTab, document->GetTrail(0), L"All states properties", 3},
        {"sounds", kSoundsTab, nullptr, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        ASSERT_EQ(nullptr, view_->Page(row.Tab));
        SelectTab(*view_, row.Tab);
        HWND page = view_->Page(row.Tab);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ((std::vector<int>{row.Tab}), VisiblePages(*view_));
        EXPECT_EQ(view_, GetPropW(page, L"classptr"));
        // The page is the view's size less 40 across and 55 down: 760 - 40 = 720 and 520 - 55 =
        // 465, as 900 by 600 gives 860 by 545 below.
        EXPECT_EQ((Ints{16, 39, 720, 465}), ChildRectOf(page));
        EXPECT_FALSE(document->IsModified()) << "showing a page is no edit";
        // The sounds page shows 9 rows with the first selected and Play disabled; `continue` skips
        // the pane and grid checks, which it does not have.
        if (row.Tab == kSoundsTab) {
            HWND list = GetDlgItem(page, kIdSoundList);
            EXPECT_EQ(9u, ListRows(list).size());
            EXPECT_EQ(0, SendMessageW(list, LB_GETCURSEL, 0, 0));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, kIdPlaySoundButton)));
            continue;
        }
        EXPECT_EQ(view_, GetPropW(view_->Pane(row.Tab), L"classptr"));
        const Ints paneRect = ChildRectOf(view_->Pane(row.Tab));
        const Ints sceneRect = ChildRectOf(view_->SceneHost(row.Tab));
        EXPECT_EQ((Ints{pane, 10}), (Ints{paneRect[0], paneRect[1]}));
        // The scroll bar is 20 wide and ends 5 pixels before the pane; its 450 height is the
        // page's 465 less 15.
        EXPECT_EQ((Ints{pane - 25, 10, 20, 450}), ChildRectOf(GetDlgItem(page, kIdPageScrollBar)));
        // The scene ends 10 pixels before the scroll bar, since pane - 35 + 10 = pane - 25.
        EXPECT_EQ((Ints{pane - 35, 450}), (Ints{sceneRect[2], sceneRect[3]}));
        EXPECT_EQ(row.Title, PaneTitleOf(*view_, row.Tab));
        EXPECT_EQ((Texts{std::to_wstring(row.Entry->Frames), std::to_wstring(row.Entry->HotSpotX),
                         std::to_wstring(row.Entry->Interval)}),
                  BoxTexts(view_->Pane(row.Tab), {kIdFramesBox, kIdHotSpotXBox, kIdIntervalBox}));
        // KillTimer returns FALSE when no timer with that id is set, so this both proves no
        // debounce was armed and stops nothing.
        EXPECT_FALSE(KillTimer(page, kPageTimerId)) << "filling the pane arms nothing";
        const EditorGrid& grid = view_->Grid(row.Tab);
        EXPECT_EQ(row.Cells, grid.Layout.Cells.size());
        // The grid object is 450 high, which is the same as the scene's height.
        EXPECT_EQ(450, grid.Object->VisibleHeight) << "at least as high as its scene";
        EXPECT_EQ((Ints{1, 3, 3}), (Ints{grid.SelectionFrame->Shown, grid.SelectionFrame->VisibleX,
                                         grid.SelectionFrame->VisibleY}));
    }
    HWND effects = view_->EffectsPage;
    SelectTab(*view_, kEffectsTab);
    // A second selection reuses the page handle made on the first show.
    EXPECT_EQ(effects, view_->EffectsPage) << "made once";
}

TEST_F(EditorViewTest, APaneIgnoresItsEditsUntilItHasItsView)
{
    StartView();
    HWND pane = view_->CursorPane;
    const WPARAM edit = MAKEWPARAM(kIdFramesBox, EN_CHANGE);
    HWND box = GetDlgItem(pane, kIdFramesBox);

    // Without the property, ViewOfDialog finds no view, so the EN_CHANGE below must arm nothing.
    RemovePropW(pane, L"classptr");
    SendMessageW(pane, WM_COMMAND, edit, reinterpret_cast<LPARAM>(box));
    EXPECT_FALSE(KillTimer(view_->CursorsPage, kPageTimerId)) << "no debounce without classptr";
    EXPECT_EQ(nullptr, ViewOfDialog(pane));

    SetPropW(pane, L"classptr", view_);
    SendMessageW(pane, WM_COMMAND, edit, reinterpret_cast<LPARAM>(box));
    // A TRUE result shows the timer existed, and the call also stops it, so it cannot fire later
    // in the run.
    EXPECT_TRUE(KillTimer(view_->CursorsPage, kPageTimerId)) << "the edit arms the page's timer";
}

TEST_F(EditorViewTest, OnSizeLaysPagesPanesAndScenesOutAndKeepsTheSoundsPage)
{
    StartView();
    // Selecting every tab makes every page and pane, so all of them are laid out below.
    ShowEveryTab(*view_);
    const CEditorMFCView& view = *view_;
    struct Row {
        const char* What;
        HWND Window;
        std::vector<int> Rect;  // x and y of -1 are not checked
    };
    // The pane lies 560 in, or as far in as its width needs (dialog units
    // grow with the font); the scroll bar and the grids keep their gaps to it.
    const int pane = std::min(560, 860 - ChildRectOf(view.CursorPane)[2]);
    const int scene = pane - 35;
    std::vector<Row> rows = {
        {"tab control", GetDlgItem(view.TabHost, kIdTabControl), {-1, -1, 875, 580}},
        {"sounds page", view.SoundsPage, {16, 39, 860, 545}},
    };
    // Only the grid pages get pane, scroll bar and scene rows; the sounds page was added above as
    // a single row.
    for (int grid = 0; grid < kGridCount; ++grid) {
        rows.push_back({"page", view.Page(grid), {16, 39, 860, 545}});
        rows.push_back({"pane", view.Pane(grid), {pane, 10, -1, -1}});
        rows.push_back({"scroll bar",
                        GetDlgItem(view.Page(grid), kIdPageScrollBar),
                        {pane - 25, 10, 20, 530}});
        rows.push_back({"scene host", view.SceneHost(grid), {-1, -1, scene, 530}});
    }
    // Resizing to nothing and back gives the same layout.
    for (SIZE size : {SIZE{300, 50}, SIZE{0, 0}, SIZE{900, 600}}) {
        SCOPED_TRACE(size.cx);
        view_->OnSize(0, size.cx, size.cy);
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        std::vector<int> actual = ChildRectOf(row.Window);
        for (size_t i = 0; i < 4; ++i) {
            if (row.Rect[i] != -1) {
                EXPECT_EQ(row.Rect[i], actual[i]) << i;
            }
        }
    }
    // The root and frame fill the scene, and the grid container starts 25 down and runs to the
    // bottom, since 25 + 505 = 530.
    EXPECT_EQ((std::vector<int>{0, 0, scene, 530}), ObjectRect(view.CursorsRoot));
    EXPECT_EQ((std::vector<int>{0, 0, scene, 530}), ObjectRect(view.CursorsFrame));
    EXPECT_EQ((std::vector<int>{0, 25, scene, 505}), ObjectRect(view.CursorGridContainer));
    std::vector<int> edges = LinkRightEdges(view);
    EXPECT_EQ(edges[2], edges[0]);
    EXPECT_EQ(edges[2], edges[1]);
    // The widths differ, so equal right edges show alignment rather than two links of the same
    // size.
    EXPECT_NE(view.NormalLink->VisibleWidth, view.PressedLink->VisibleWidth);

    SelectTab(view, kSoundsTab);
    EXPECT_EQ(kSoundsTab, view.CurrentTab);
    // A resize while the sounds page is current must not show the grid pages again.
    view_->OnSize(0, 700, 500);
    EXPECT_EQ((std::vector<int>{kSoundsTab}), VisiblePages(view));
    SelectTab(view, kTrailsTab);
    EXPECT_EQ((std::vector<int>{kTrailsTab}), VisiblePages(view));
}

TEST_F(EditorViewTest, TheViewsDialogsAndImagesAreTheEditorsOwn)
{
    StartView();
    ShowEveryTab(*view_);
    struct Row {
        HWND Dialog;
        int Id;
        const wchar_t* Class;
        RECT Units;  // x, y, width, height in dialog units
        bool Visible;
    };
    // The tab control and the scroll bars follow the view's size instead.
    const RECT area = {6, 6, 312, 300};
    const Row rows[] = {
        {view_->CursorsPage, kIdSceneArea, L"Static", area, false},
        {view_->EffectsPage, kIdSceneArea, L"Static", area, false},
        {view_->TrailsPage, kIdSceneArea, L"Static", area, false},
        {view_->SoundsPage, kIdPlaySoundButton, L"Button", {12, 138, 66, 18}, true},
        {view_->SoundsPage, kIdBrowseSoundButton, L"Button", {174, 138, 66, 18}, true},
        {view_->CursorPane, kIdPaneTitleArea, L"Static", {4, 0, 192, 11}, false},
        {view_->CursorPane, kIdCenterButton, L"Button", {131, 43, 50, 14}, true},
        {view_->CursorPane, kIdLoopCheck, L"Button", {107, 79, 60, 14}, true},
        {view_->CursorPane, kIdScriptBox, L"Edit", {5, 175, 192, 72}, true},
        {view_->EffectPane, kIdHotSpotYBox, L"Edit", {71, 32, 40, 14}, true},
        {view_->EffectPane, kIdRemoveButton, L"Button", {77, 290, 72, 18}, true},
        {view_->TrailPane, kIdTrailsPerSecondBox, L"Edit", {6, 265, 40, 14}, true},
        {view_->TrailPane, kIdImportButton, L"Button", {5, 293, 66, 18}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Id);
        HWND control = GetDlgItem(row.Dialog, row.Id);
        ASSERT_NE(nullptr, control);
        wchar_t name[64] = {};
        GetClassNameW(control, name, 64);
        EXPECT_EQ(0, _wcsicmp(row.Class, name)) << testing::PrintToString(std::wstring(name));
        // Position and size convert apart, as the dialog manager converts them.
        RECT pixels = row.Units;
        MapDialogRect(row.Dialog, &pixels);
        EXPECT_EQ((std::vector<int>{pixels.left, pixels.top, pixels.right, pixels.bottom}),
                  ChildRectOf(control));
        EXPECT_EQ(row.Visible, HasVisibleStyle(control));
    }
    EXPECT_EQ(L"Remove this cursor", WindowText(GetDlgItem(view_->CursorPane, kIdRemoveButton)));
    EXPECT_EQ(L"Remove this effect", WindowText(GetDlgItem(view_->EffectPane, kIdRemoveButton)));
    EXPECT_EQ(L"Remove this trail", WindowText(GetDlgItem(view_->TrailPane, kIdRemoveButton)));
    // The sound list draws its own fixed-height rows.
    EXPECT_TRUE(GetWindowLongW(GetDlgItem(view_->SoundsPage, kIdSoundList), GWL_STYLE) &
                LBS_OWNERDRAWFIXED);

    struct Image {
        UINT Id;
        int Width;
        int Height;
        bool Alpha;
    };
    for (const Image& image :
         {Image{135, 72, 93, false}, Image{136, 72, 93, false}, Image{137, 383, 209, true},
          Image{138, 19, 19, true}, Image{140, 288, 18, false}}) {
        SCOPED_TRACE(image.Id);
        std::unique_ptr<LMBitmap> bitmap(LoadPngResourceBitmap(image.Id));
        ASSERT_NE(nullptr, bitmap);
        EXPECT_EQ((std::vector<int>{image.Width, image.Height}),
                  (std::vector<int>{bitmap->Width, bitmap->Height}));
        // The top byte of a pixel is its alpha, so 0 there means a fully clear corner.
        EXPECT_EQ(image.Alpha, (*bitmap->PixelAt(0, 0) >> 24) == 0) << "a clear corner";
    }
    std::unique_ptr<LMBitmap> marker(LoadPngResourceBitmap(138));
    // The marker's centre pixel is opaque black: alpha 0xFF with zero colour bytes.
    EXPECT_EQ(0xFF000000u, *marker->PixelAt(9, 9)) << "the marker's centre";
}

TEST(EditorRoutines, FillSolidRectLeavesTheLastColumnAndRowAndDialogTextsAreCopiedOrNull)
{
    DibCanvas canvas(16, 16);
    canvas.Fill(0x00123456);
    // With the arguments 2, 3, 10, 8, the fill covers x 2 to 8 and y 3 to 6 (7 columns by 4 rows),
    // as the loop below checks pixel by pixel.
    FillSolidRect(canvas.Dc(), 2, 3, 10, 8, RGB(0x10, 0x20, 0x30));
    // GDI can batch drawing calls, so flushing makes sure the fill has reached the DIB's bits
    // before they are read.
    GdiFlush();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool inside = x >= 2 && x <= 8 && y >= 3 && y <= 6;
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            // RGB stores blue in the high byte of a COLORREF, while DIB pixels hold red in the
            // high byte, so RGB(0x10, 0x20, 0x30) reads back as 0x102030; the mask drops the top
            // byte.
            EXPECT_EQ(inside ? 0x102030u : 0x123456u, canvas.Pixel(x, y) & 0xFFFFFF);
        }
    }

    // A plain popup stands in as the dialog, and its edit child gets id 77 so GetDlgItemTextAlloc
    // can find it.
    ScopedWindow dialog(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr));
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, dialog.Get(),
                                reinterpret_cast<HMENU>(77), nullptr, nullptr);
    // The slot starts as "old" so each call is seen to replace what it held.
    HeapText slot = DuplicateText(L"old");
    for (const wchar_t* text : {L"Frames 12", L""}) {
        SetWindowTextW(edit, text);
        GetDlgItemTextAlloc(&slot, dialog.Get(), 77);
        // An empty edit leaves the slot null, not an empty string.
        EXPECT_EQ(*text ? std::wstring(text) : L"(null)", slot ? slot.get() : L"(null)");
    }
    GetDlgItemTextAlloc(&slot, dialog.Get(), 78);
    EXPECT_EQ(nullptr, slot.get()) << "a missing control";
}
