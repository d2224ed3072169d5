// The view's life: construction of its dialogs and scenes, and their end.

#include "CEditorMFCView.h"

#include "CEditorMFCDoc.h"
#include "EditorDialogs.h"
#include "EditorIds.h"
#include "EditorObjects.h"
#include "LMBlankState.h"
#include "LMLock.h"
#include "LMProcs.h"
#include "LMRectangularState.h"
#include "LMTextState.h"
#include "PngResource.h"
#include "ThemeVocabulary.h"

namespace {

// Where each page sits in the tab host and where each pane sits in its page, in client pixels.
constexpr POINT kPageOrigin = {16, 39};
constexpr POINT kPaneOrigin = {500, 10};
// The cursors scene: the title row above the grid, and the title's top-left.
constexpr int kTitleRowHeight = 25;
constexpr int kSceneTextTop = 5;
constexpr int kCursorGridStartHeight = 100;
constexpr int kBackgroundBorder = 5;
constexpr int kHandCursor = 14;
// The side of the empty marker bitmap used when the marker image cannot be loaded.
constexpr int kMarkerSize = 19;

// A child control's rectangle in its dialog's client coordinates.
RECT ChildRect(HWND dialog, int id)
{
    // Zeroed so that a missing control or a failed lookup yields an empty rectangle at the origin.
    RECT rect = {};
    HWND control = GetDlgItem(dialog, id);
    // GetWindowRect gives screen coordinates; mapping its two corners from the desktop (null) to
    // the dialog turns them into client coordinates.
    if (control && GetWindowRect(control, &rect))
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A blank dialog 131 laid over a rectangle of parent, shown.
HWND CreateBlankHost(HWND parent, const RECT& area)
{
    // Unlike CreateChildDialog, the blank host is not tagged with the view.
    HWND host = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIdBlankHost),
                                   parent, BlankDlgProc, 0);
    // It is positioned and sized to the area and shown without taking activation.
    if (host)
        SetWindowPos(host, HWND_TOP, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return host;
}

std::unique_ptr<LMBitmapState> MakeHotSpotMarker()
{
    // Without the image an empty bitmap kMarkerSize pixels square is used, so a marker state is
    // made in either case.
    LMBitmap* bitmap = LoadPngResourceBitmap(kIdHotSpotMarkerPng);
    if (!bitmap)
        bitmap = new LMBitmap(kMarkerSize, kMarkerSize, LMBitmapHasAlpha | LMBitmapSharedDC);
    auto state = std::make_unique<LMBitmapState>(L"Default", bitmap);
    state->SetHitMode(LMHitNever);
    return state;
}

// The steps every fixed object of a scene ends with.
template <typename T> T* PlaceFixed(T* object, LMState* state, LMObj* parent, int x, int y)
{
    // A null state, such as SceneBackground without its image, leaves the object stateless but
    // still placed.
    if (state)
        object->AddState(state);
    object->Movable = 0;
    LMPlaceObject(*object, parent, x, y, false);
    return object;
}

// A white area in a grey border that the pointer hits.
LMRectangularState* SceneRectangle(COLORREF border, int width, int height)
{
    auto* state = new LMRectangularState(L"Default", border, 192, RGB(0xFF, 0xFF, 0xFF), 255);
    state->SetSize(width, height);
    state->SetHitMode(LMHitWholeFrame);
    state->PassThrough = 0;
    return state;
}

LMBlankState* SceneBlank(int width, int height)
{
    auto* state = new LMBlankState(L"Default");
    state->SetSize(width, height);
    state->SetHitMode(LMHitWholeFrame);
    return state;
}

// The background image stretched to the size, or null without the image.
LMBitmapState* SceneBackground(int width, int height)
{
    // Without the image this returns null, which PlaceFixed accepts by adding no state.
    LMBitmap* bitmap = LoadPngResourceBitmap(kIdCursorsBackgroundPng);
    if (!bitmap)
        return nullptr;
    auto* state = new LMBitmapState(L"Default0", bitmap);
    state->ResizeBitmap(width, height, kBackgroundBorder, kBackgroundBorder, kBackgroundBorder,
                        kBackgroundBorder, 1, 1);
    state->SetHitMode(LMHitNever);
    return state;
}

LMTextState* SceneText(const wchar_t* name, const wchar_t* text, int bold, int underline,
                       COLORREF colour, int alignment)
{
    // Every scene text uses the same font at size 9; only the weight, underline, colour and
    // alignment vary between callers.
    return new LMTextState(name, text, L"Segoe UI", 9, bold, 0, underline, 0, colour, alignment, 0,
                           0);
}

}  // namespace

std::unique_ptr<CView> CEditorMFCView::CreateObject()
{
    return std::make_unique<CEditorMFCView>();
}

// The marker is made once per view and is not touched by ReleaseScene, so it outlives scene
// releases.
CEditorMFCView::CEditorMFCView() : HotSpotMarker(MakeHotSpotMarker())
{
}

CEditorMFCView::~CEditorMFCView()
{
    // This repeats what WM_DESTROY already did. The second pass finds the document no longer
    // pointing here, every handle null and the object list empty.
    HandOverDocumentLink();
    ReleaseScene();
}

CEditorMFCDoc* CEditorMFCView::GetDocument() const
{
    // Null when the view has no document or its document is of another type.
    return dynamic_cast<CEditorMFCDoc*>(CView::GetDocument());
}

void CEditorMFCView::MarkModified()
{
    if (CEditorMFCDoc* document = GetDocument())
        document->SetModifiedFlag();
}

// Nothing is painted here; the view's content is its child dialogs and their scenes.
void CEditorMFCView::OnDraw(HDC)
{
}

BOOL CEditorMFCView::PreCreateWindow(CREATESTRUCTW& cs)
{
    return CView::PreCreateWindow(cs);
}

LRESULT CEditorMFCView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The dialogs and their scenes go while the windows still exist.
    if (message == WM_DESTROY) {
        // The link is handed over first so the document stops pointing at this view before its
        // dialogs and objects are released.
        HandOverDocumentLink();
        ReleaseScene();
    }
    return CView::WindowProc(message, wParam, lParam);
}

void CEditorMFCView::PostNcDestroy()
{
    // Does nothing when WM_DESTROY has already handed the link over.
    HandOverDocumentLink();
    CView::PostNcDestroy();
}

void CEditorMFCView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // Runs once: a view that already has its tab host, or has no window yet, keeps what it has.
    if (TabHost || !GetSafeHwnd())
        return;
    // One wait for the toolkit's lock for the whole scene, not one per object.
    LMLockBatch batch;
    // The tab host is tagged with this view under kClassPtrProp.
    TabHost = CreateChildDialog(kIdTabHost, GetSafeHwnd(), TabHostDlgProc, true);
    if (!TabHost)
        return;
    // Only moved to the view's top-left and shown; its size comes from the dialog resource.
    SetWindowPos(TabHost, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The cursors page is what a new view shows; the others are made when
    // first shown.
    if (!CreateGridPage(kCursorsTab))
        return;
    // This needs CursorsPage from CreateGridPage, because the scene is laid over that page's
    // scene-area control.
    CreateCursorsScene();

    // -1 leaves no cursor cell selected.
    SelectedCursor = -1;
    SelectedCursorVariant = 0;
    ShowCursorPane(0, 0);
    // The effect and trail panes show their first item once made.
    SelectedEffect = 0;
    SelectedTrail = 0;
    ShowSelectionFrame(kCursorsTab);
    // The document is tied to this view only after the cursors page exists. This matches
    // HandOverDocumentLink, which only passes the link to views that have a tab host.
    if (CEditorMFCDoc* document = GetDocument())
        document->View = this;
    RECT client = {};
    GetClientRect(GetSafeHwnd(), &client);
    // Lays the cursors page out and builds its grid.
    OnSize(0, client.right, client.bottom);
    ShowPages();
    // Shown last, after layout, innermost first; any object that could not be made is skipped.
    for (LMObj* object :
         {static_cast<LMObj*>(CursorGrid), CursorGridContainer, CursorsFrame, CursorsRoot}) {
        if (object)
            object->Show();
    }
}

void CEditorMFCView::ShowTab(int tab)
{
    // Out-of-range tabs are ignored and leave CurrentTab unchanged.
    if (tab < 0 || tab >= kTabCount)
        return;
    CurrentTab = tab;
    // The requested page is made on first show. Pages not yet made still have null handles in the
    // loop below.
    MakePage(tab);
    for (int other = 0; other < kTabCount; ++other)
        ShowWindow(Page(other), other == tab ? SW_SHOW : SW_HIDE);
}

void CEditorMFCView::MakePage(int tab)
{
    // Does nothing before OnInitialUpdate has made the tab host, or once the page exists.
    if (!TabHost || Page(tab))
        return;
    LMLockBatch batch;
    // The sounds page has no grid, scene or pane: it is a list of the mouse event names with the
    // first one selected.
    if (tab == kSoundsTab) {
        SoundsPage = CreatePage(kIdSoundsPage, SoundsPageDlgProc);
        FillSoundList();
        UpdateSoundButtons(0);
        LayOutPage(kSoundsTab);
        return;
    }
    if (!CreateGridPage(tab))
        return;
    // For effects and trails the scene comes first, then layout, then the pane for the item
    // already selected, and last the selection frame.
    CreateGridScene(tab);
    LayOutPage(tab);
    ShowGridPane(tab, SelectedItem(tab));
    ShowSelectionFrame(tab);
}

HWND CEditorMFCView::CreateChildDialog(UINT id, HWND parent, DLGPROC procedure, bool withView)
{
    HWND dialog =
        CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), parent, procedure, 0);
    // ReleaseScene later removes this tag from each dialog it keeps a handle to.
    if (dialog && withView)
        SetPropW(dialog, kClassPtrProp, this);
    return dialog;
}

HWND CEditorMFCView::CreatePage(UINT id, DLGPROC procedure)
{
    HWND page = CreateChildDialog(id, TabHost, procedure, true);
    if (!page)
        return nullptr;
    // Above the tab control, which the pages lie on; hidden until shown.
    SetWindowPos(page, HWND_TOP, kPageOrigin.x, kPageOrigin.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    LMProcs::EnableTabTexture(page);
    return page;
}

bool CEditorMFCView::CreateGridPage(int grid)
{
    // Per-grid dialogs and the member slots they go into, indexed cursors, effects, trails. grid
    // must lie within kGridCount, because kSpecs[grid] is not range-checked.
    struct PageSpec {
        UINT Page;
        DLGPROC PageProc;
        UINT Pane;
        DLGPROC PaneProc;
        // Pointers to members let one routine fill the three page and pane pairs of HWND fields.
        HWND CEditorMFCView::*PageSlot;
        HWND CEditorMFCView::*PaneSlot;
    };
    static const PageSpec kSpecs[kGridCount] = {
        {kIdCursorsPage, CursorsPageDlgProc, kIdCursorPane, CursorPaneDlgProc,
         &CEditorMFCView::CursorsPage, &CEditorMFCView::CursorPane},
        {kIdEffectsPage, EffectsPageDlgProc, kIdEffectPane, EffectPaneDlgProc,
         &CEditorMFCView::EffectsPage, &CEditorMFCView::EffectPane},
        {kIdTrailsPage, TrailsPageDlgProc, kIdTrailPane, TrailPaneDlgProc,
         &CEditorMFCView::TrailsPage, &CEditorMFCView::TrailPane},
    };
    const PageSpec& spec = kSpecs[grid];
    HWND page = CreatePage(spec.Page, spec.PageProc);
    if (!page)
        return false;
    // The page is stored before the pane is made, so when the pane fails the page stays in its
    // slot.
    this->*spec.PageSlot = page;
    HWND pane = CreateChildDialog(spec.Pane, page, spec.PaneProc, true);
    if (!pane)
        return false;
    SetWindowPos(pane, HWND_TOP, kPaneOrigin.x, kPaneOrigin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    LMProcs::EnableTabTexture(pane);
    this->*spec.PaneSlot = pane;
    // The pane must be stored first, because the title bar finds it through Pane(grid).
    CreatePaneTitleBar(grid);
    return true;
}

void CEditorMFCView::CreatePaneTitleBar(int grid)
{
    // The host is laid over the pane's title-area control; a missing control gives an empty
    // rectangle.
    HWND host = CreateBlankHost(Pane(grid), ChildRect(Pane(grid), kIdPaneTitleArea));
    if (!host)
        return;
    LMObj* adopted = Own(std::make_unique<LMObj>(host));
    adopted->Realize();
    Own(CreateResourceBitmapObject(adopted, 0, 0, kIdPaneTitlePng));
    adopted->Show();
    // Only Host is set here; the entry's Text stays empty.
    titles_[static_cast<size_t>(grid)].Host = adopted;
}

void CEditorMFCView::ShowSelectionFrame(int grid)
{
    // A grid whose frames were never made has no selection frame, and nothing happens.
    if (LMObj* frame = grids_[static_cast<size_t>(grid)].SelectionFrame) {
        frame->Show();
        // The frame is moved to the inset whatever item is selected.
        frame->MoveTo(kGridFrameInset, kGridFrameInset);
    }
}

void CEditorMFCView::CreateCursorsScene()
{
    RECT area = ChildRect(CursorsPage, kIdSceneArea);
    // The scene fills the page's scene-area control; w and h size the frame and the areas below
    // the title row.
    const int w = area.right - area.left, h = area.bottom - area.top;
    CursorsSceneHost = CreateBlankHost(CursorsPage, area);
    if (!CursorsSceneHost)
        return;
    CursorsRoot = Own(std::make_unique<LMObj>(CursorsSceneHost));
    CursorsRoot->Movable = 0;
    CursorsRoot->Realize();
    CursorsFrame = PlaceFixed(Own(std::make_unique<LMObj>(LMObjWindowless)),
                              SceneRectangle(RGB(0x78, 0x78, 0x78), w, h), CursorsRoot, 0, 0);
    // The grid area starts below the title row. For example, a scene 300 pixels high gives a
    // container 275 pixels high placed at y 25.
    CursorGridContainer =
        PlaceFixed(Own(std::make_unique<LMObj>(LMObjWindowless)),
                   SceneBlank(w, h - kTitleRowHeight), CursorsFrame, 0, kTitleRowHeight);
    // The container and the background both join group Preview.
    CursorGridContainer->SetGroupName(L"Preview");
    // Never shown: as the frame's later child it would cover the grid.
    CursorsBackground =
        PlaceFixed(Own(std::make_unique<LMObj>(LMObjWindowless)),
                   SceneBackground(w, h - kTitleRowHeight), CursorsFrame, 0, kTitleRowHeight);
    CursorsBackground->SetGroupName(L"Preview");

    // The grid starts kCursorGridStartHeight pixels tall inside the container.
    CursorGrid = Own(std::make_unique<editor::CQVObj>(LMObjWindowless, this));
    CursorGrid->Kind = editor::kQVCursorGrid;
    PlaceFixed(CursorGrid, SceneBlank(w, kCursorGridStartHeight), CursorGridContainer, 0, 0);
    // grids_ and items_ point at the same objects as the named members, and ReleaseScene clears
    // both.
    grids_[kCursorsTab].Object = CursorGrid;
    grids_[kCursorsTab].SceneRoot = CursorsRoot;

    TitleBar = Own(std::make_unique<editor::CQVObj>(LMObjWindowless, this));
    // The Normal text is added here and the Pressed text through PlaceFixed, so both states are on
    // the title bar before it is placed.
    TitleBar->AddState(SceneText(L"Normal", L"Normal cursor states", 1, 0, RGB(0, 0, 0), DT_RIGHT));
    PlaceFixed(TitleBar,
               SceneText(L"Pressed", L"Pressed cursor states", 1, 0, RGB(0, 0, 0), DT_RIGHT),
               CursorsFrame, kSceneTextTop, kSceneTextTop);
    TitleBar->Show();
    items_[kItemTitleBar] = TitleBar;

    // The links need CursorsFrame as their parent, and the frames need the grid object stored in
    // grids_ just above.
    CreateCursorsLinks();
    CreateGridFrames(kCursorsTab);
}

void CEditorMFCView::CreateCursorsLinks()
{
    const std::pair<int, const wchar_t*> links[] = {
        {editor::kQVNormalLink, L"View normal state"},
        {editor::kQVPressedLink, L"View pressed state"}};
    for (const auto& [kind, text] : links) {
        auto* link = Own(std::make_unique<editor::CQVObj>(LMObjWindowless, this));
        link->Kind = kind;
        link->HoverText = 1;
        link->CursorIndex = kHandCursor;
        link->Movable = 0;
        link->SetParent(CursorsFrame);
        link->AddState(SceneText(L"Away", text, 0, 0, RGB(0, 0, 0xFF), DT_VCENTER));
        link->AddState(SceneText(L"Over", text, 0, 1, RGB(0x33, 0x33, 0xFF), DT_VCENTER));
        link->Realize();
        // Only the pressed-state link starts shown; the normal link stays hidden.
        if (kind == editor::kQVPressedLink)
            link->Show();
        (kind == editor::kQVNormalLink ? NormalLink : PressedLink) = link;
        items_[kind == editor::kQVNormalLink ? kItemNormalLink : kItemPressedLink] = link;
    }
    PlaceLinks();
}

void CEditorMFCView::CreateGridScene(int grid)
{
    HWND page = Page(grid);
    RECT area = ChildRect(page, kIdSceneArea);
    HWND host = CreateBlankHost(page, area);
    if (!host)
        return;
    LMObj* root = Own(std::make_unique<LMObj>(host));
    root->Movable = 0;
    root->Realize();
    root->Show();
    auto* object = Own(std::make_unique<editor::CQVObj>(LMObjWindowless, this));
    // Any grid other than effects is taken for trails, so this is only called for those two.
    object->Kind = grid == kEffectsTab ? editor::kQVEffectGrid : editor::kQVTrailGrid;
    // The grid object covers the whole scene area with a grey-bordered rectangle.
    PlaceFixed(
        object,
        SceneRectangle(RGB(0xA0, 0xA0, 0xA0), area.right - area.left, area.bottom - area.top), root,
        0, 0);
    object->Show();

    if (grid == kEffectsTab) {
        EffectsSceneHost = host;
        EffectsRoot = root;
        EffectGrid = object;
    } else {
        TrailsSceneHost = host;
        TrailsRoot = root;
        TrailGrid = object;
    }
    grids_[static_cast<size_t>(grid)].Object = object;
    grids_[static_cast<size_t>(grid)].SceneRoot = root;
    // The frames take the grid object as their parent, so they must come after grids_ is filled.
    CreateGridFrames(grid);
}

void CEditorMFCView::CreateGridFrames(int grid)
{
    EditorGrid& slot = grids_[static_cast<size_t>(grid)];
    // The hover frame is made first, then the selection frame, both children of the grid object. A
    // missing image leaves that frame without a state.
    for (UINT png : {kIdHoverFramePng, kIdSelectionFramePng}) {
        LMObj* frame = Own(std::make_unique<LMObj>(LMObjWindowless));
        if (LMBitmap* bitmap = LoadPngResourceBitmap(png)) {
            auto* state = new LMBitmapState(L"Default0", bitmap);
            state->SetHitMode(LMHitNever);
            frame->AddState(state);
        }
        frame->SetParent(slot.Object);
        frame->Realize();
        frame->MoveTo(0, 0);
        (png == kIdHoverFramePng ? slot.HoverFrame : slot.SelectionFrame) = frame;
    }
}

void CEditorMFCView::FillSoundList()
{
    HWND list = GetDlgItem(SoundsPage, kIdSoundList);
    // One row per mouse event name, in kMouseEventNames order.
    for (const wchar_t* name : kMouseEventNames)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SendMessageW(list, LB_SETCURSEL, 0, 0);
}

void CEditorMFCView::ReleaseScene()
{
    // Removes the view tag from every dialog that was made; null handles are skipped.
    for (HWND dialog : {TabHost, CursorsPage, EffectsPage, TrailsPage, SoundsPage, CursorPane,
                        EffectPane, TrailPane}) {
        if (dialog)
            RemovePropW(dialog, kClassPtrProp);
    }
    // Title texts are released before the objects list.
    for (PaneTitle& title : titles_)
        title.Text.reset();
    // Objects are popped from the back, in reverse of the order they were added.
    while (!objects_.empty()) {
        // Thumbnails and markers hold copies that nothing else owns.
        if (objects_.back()->StatesNotOwned)
            objects_.back()->DeleteStates();
        objects_.pop_back();
    }
    // The arrays are reset only after the objects they point at are gone.
    titles_ = {};
    grids_ = {};
    items_.fill(nullptr);
    TabHost = CursorsPage = EffectsPage = TrailsPage = SoundsPage = nullptr;
    CursorPane = EffectPane = TrailPane = nullptr;
    CursorsSceneHost = EffectsSceneHost = TrailsSceneHost = nullptr;
    CursorGrid = EffectGrid = TrailGrid = TitleBar = NormalLink = PressedLink = nullptr;
    CursorsRoot = CursorsFrame = CursorGridContainer = CursorsBackground = nullptr;
    EffectsRoot = TrailsRoot = nullptr;
}

void CEditorMFCView::HandOverDocumentLink()
{
    CEditorMFCDoc* document = GetDocument();
    // Only the view the document points at hands the link over.
    if (!document || document->View != this)
        return;
    document->View = nullptr;
    // The link passes to the first other editor view that has built its tab host. If there is
    // none, the document is left with no view.
    for (CView* other : document->Views()) {
        auto* view = dynamic_cast<CEditorMFCView*>(other);
        if (view && view != this && view->TabHost) {
            document->View = view;
            return;
        }
    }
}

HWND CEditorMFCView::Page(int tab) const
{
    // Tabs run cursors, effects, trails, sounds, so grid indices 0 to 2 are the first three tabs.
    const HWND pages[kTabCount] = {CursorsPage, EffectsPage, TrailsPage, SoundsPage};
    // Out-of-range indices give null instead of reading outside the array.
    return tab >= 0 && tab < kTabCount ? pages[tab] : nullptr;
}

HWND CEditorMFCView::Pane(int grid) const
{
    const HWND panes[kGridCount] = {CursorPane, EffectPane, TrailPane};
    return grid >= 0 && grid < kGridCount ? panes[grid] : nullptr;
}

HWND CEditorMFCView::SceneHost(int grid) const
{
    const HWND hosts[kGridCount] = {CursorsSceneHost, EffectsSceneHost, TrailsSceneHost};
    return grid >= 0 && grid < kGridCount ? hosts[grid] : nullptr;
}

editor::CQVObj* CEditorMFCView::Item(int index) const
{
    return index >= 0 && index < kItemCount ? items_[static_cast<size_t>(index)] : nullptr;
}

LMObj* CEditorMFCView::PaneTitleText(int grid) const
{
    // Null for out-of-range grids and for grids whose title text was never set.
    return grid >= 0 && grid < kGridCount ? titles_[static_cast<size_t>(grid)].Text.get() : nullptr;
}
