// The theme pane's strip: its objects, the refill from the Themes folder,
// and what a hover, click or right click on a cell does.

#include "CThemePane.h"

#include "COptionsPane.h"
#include "CQVObj.h"
#include "CTheme.h"
#include "ChildDialogs.h"
#include "CplResources.h"
#include "LMInputSource.h"
#include "LMMessageBox.h"
#include "LMTextState.h"
#include "ObjectFactories.h"
#include "ProductCaption.h"
#include "SettingsPage.h"
#include "PreviewCache.h"
#include "ThemeFileDeletion.h"
#include "ThemeListBuild.h"
#include "ThemeLocations.h"
#include "UiTextFormat.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

namespace cpl {

// A global pane object. Destroy sets its window handles and object pointers back to null, and
// Create fills them again.
CThemePane ThemePane;

namespace {

// The strip area and the preview area share this border and fill.
constexpr COLORREF kAreaBorder = 0xA0A0A0;
constexpr COLORREF kAreaFill = 0xFFFFFF;
// The same margin is used on all four sides of both area frames.
constexpr int kAreaFrameMargin = 7;
// The strip's rectangle begins this far below the host's top, leaving the title text placed at 0,0
// above it.
constexpr int kStripTop = 20;
// TPM_RETURNCMD makes TrackPopupMenu return this id when the item is picked, and 0 when the menu
// is dismissed.
constexpr int kDeleteCommand = 1;

// The thumbnail's look: the picture's own state sharing its bitmap, or a
// shrunk copy when it is larger than a cell's picture area.
LMBitmapState* ThumbnailState(const LMBitmapState& picture)
{
    // RolePicture already guarantees both frame sides are positive, so the divisions below cannot
    // be by zero.
    int width = picture.FrameWidth, height = picture.FrameHeight;
    bool fits = width <= kStripPictureSide && height <= kStripPictureSide;
    auto* state = new LMBitmapState(L"Default", picture, !fits);
    if (!fits) {
        int64_t side = kStripPictureSide;
        // The longer side becomes kStripPictureSide and the other keeps the ratio. For a picture
        // twice as wide as tall, the width is side and the height is side*h/w, half of side. The
        // arithmetic is 64-bit so side*width cannot overflow.
        int newWidth = static_cast<int>(width >= height ? side : side * width / height);
        int newHeight = static_cast<int>(height >= width ? side : side * height / width);
        // A very thin picture can round to 0. For example, a side of 48 and a 4000 by 10 picture
        // give 48*10/4000 = 0, which is raised to 1.
        state->ResizeBitmap(std::max(newWidth, 1), std::max(newHeight, 1), 0, 0, 0, 0, 1, 1);
    }
    // Offsets the state may carry are cleared so that PlaceObject puts the thumbnail exactly at
    // the computed position.
    state->OffsetX = state->OffsetY = 0;
    return state;
}

// Captions never take hits, so a click or hover over a caption reaches StripList, whose id the
// mouse handlers test.
LMTextState* CaptionText(const wchar_t* name, const wchar_t* text, int bold)
{
    auto* state = new LMTextState(name, text, kPageFace, kPageTextSize, bold, 0, 0, 0, 0,
                                  kTextCentred, kStripPictureSide, 0);
    state->SetHitMode(LMHitNever);
    return state;
}

// Returns the picked command id, or 0 when the menu cannot be built or is dismissed. TPM_NONOTIFY
// keeps the choice from being sent to owner as a message; the caller reads it from the return
// value instead.
int ShowDeleteMenu(HWND owner, POINT at)
{
    ScopedMenu menu(CreatePopupMenu());
    if (!menu || !AppendMenuW(menu.Get(), MF_STRING, kDeleteCommand, L"Delete"))
        return 0;
    return TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0,
                          owner, nullptr);
}

}  // namespace

// The picture of a role in a state, or null unless the theme has that cursor with an animation
// holding pixels and a positive frame size. Callers can therefore scale by both frame sides.
const LMBitmapState* RolePicture(const CTheme& theme, int role, int state)
{
    const CThemeCursor* cursor = theme.FindCursor(role, state, kThemeCursorGroup);
    const LMBitmapState* picture = cursor ? cursor->Animation.get() : nullptr;
    if (!picture || !picture->Bitmap || !picture->Bitmap->HasPixels() || picture->FrameWidth <= 0 ||
        picture->FrameHeight <= 0)
        return nullptr;
    return picture;
}

// Order matters. The hosts must exist before the objects are built on them, and StripList must
// exist before FillThemeList, which returns early without it. The watcher starts last, so refill
// requests go to a finished StripHost.
void CThemePane::Create(HWND paneWindow)
{
    Window = paneWindow;
    StripHost = CreateDialogOver(paneWindow, IDD_CPL_HOST, ThemePaneTimerProc, IDC_CPL_STRIP_AREA);
    PreviewHost =
        CreateDialogOver(paneWindow, IDD_CPL_HOST, ThemePaneTimerProc, IDC_CPL_PREVIEW_AREA);
    BuildStrip();
    BuildPreviewArea();
    FillThemeList();
    // A chosen theme whose file is gone or no longer loads leaves the preview empty.
    if (ChosenPath[0] && GetFileAttributesW(ChosenPath) != INVALID_FILE_ATTRIBUTES) {
        auto theme = std::make_unique<CTheme>();
        if (theme->Load(ChosenPath, 0)) {
            clickedTheme_ = std::move(theme);
            BuildPreview(*clickedTheme_);
        }
    }
    watcher_.Start(Folder(), StripHost, kRefillRequest);
}

// Builds layers on StripHost: the host object, a bordered rectangle under the title, the StripList
// canvas holding the cells, a margin frame, the hover frame and the title text.
void CThemePane::BuildStrip()
{
    auto* host = objects_.Keep(std::make_unique<CQVObj>(StripHost));
    host->Movable = 0;
    host->Realize();
    host->Show();
    SIZE area = ClientSize(StripHost);
    int height = area.cy - kStripTop;
    CQVObj* rect =
        objects_.Keep(CreateRectObj(host, 0, kStripTop, area.cx, height, kAreaBorder, kAreaFill));
    // StripList starts as wide as the area; FillThemeList resizes it to the cell count.
    StripList = objects_.Keep(CreateBlankObj(rect, 0, 0, area.cx, height));
    StripList->Id = kThemeStripId;
    StripList->Movable = 0;
    // The strip canvas and its frame share one group name.
    StripList->SetGroupName(L"ThemeList");
    CQVObj* frame = objects_.Keep(CreateFrameObj(rect, 0, 0, area.cx, height, kAreaFrameMargin,
                                                 kAreaFrameMargin, kAreaFrameMargin,
                                                 kAreaFrameMargin, IDP_CPL_STRIP_FRAME));
    frame->SetGroupName(L"ThemeList");
    POINT first = StripSelectionPosition(0);
    // The hover frame starts on cell 0 and is a child of StripList, so it scrolls with the cells.
    SelectionFrame = objects_.Keep(
        CreateFrameObj(StripList, first.x, first.y, 72, 98, 6, 6, 6, 6, IDP_CPL_SELECTION_FRAME));
    objects_.Keep(CreateTextObj(host, 0, 0, L"Pick a cursor theme", kPageFace, 11, 0, 0xAB7013,
                                kTextCentred));
}

// Same layering as BuildStrip, but the rectangle fills the whole host and the PreviewList canvas
// has a fixed size.
void CThemePane::BuildPreviewArea()
{
    auto* host = objects_.Keep(std::make_unique<CQVObj>(PreviewHost));
    host->Movable = 0;
    host->Realize();
    host->Show();
    SIZE area = ClientSize(PreviewHost);
    CQVObj* rect =
        objects_.Keep(CreateRectObj(host, 0, 0, area.cx, area.cy, kAreaBorder, kAreaFill));
    PreviewList = objects_.Keep(CreateBlankObj(rect, 0, 0, 360, 186));
    PreviewList->Id = kThemePreviewId;
    PreviewList->Movable = 0;
    PreviewList->SetGroupName(L"grpPreview");
    CQVObj* frame = objects_.Keep(CreateFrameObj(rect, 0, 0, area.cx, area.cy, kAreaFrameMargin,
                                                 kAreaFrameMargin, kAreaFrameMargin,
                                                 kAreaFrameMargin, IDP_CPL_PREVIEW_FRAME));
    frame->SetGroupName(L"grpPreview");
    // Nothing to scroll until a theme is previewed.
    ResetScrollBar(GetDlgItem(Window, IDC_CPL_PREVIEW_SCROLL), 0, 1);
}

// The watcher and the refill timer are stopped first, so no refill can run while the objects are
// being freed. The strip and preview are cleared before objects_, because their objects sit on
// canvases that objects_ owns.
void CThemePane::Destroy()
{
    watcher_.Stop();
    if (StripHost)
        KillTimer(StripHost, kRefillTimer);
    ClearPreview();
    ClearStrip();
    clickedTheme_.reset();
    objects_.Clear();
    StripList = PreviewList = nullptr;
    SelectionFrame = nullptr;
    Window = StripHost = PreviewHost = nullptr;
}

// ThemesFolder, when set, takes the place of the system's themes folder. The string is built anew
// on each call.
std::wstring CThemePane::Folder() const
{
    if (!ThemesFolder.empty())
        return ThemesFolder;
    wchar_t folder[MAX_PATH];
    GetThemesFolder(folder);
    return folder;
}

// The records must not point at objects that are gone.
void CThemePane::ClearStrip()
{
    // Runs before stripObjects_ frees the thumbnails and captions that list entries point at.
    DetachThemeListObjects();
    stripObjects_.Clear();
    // With no records, RecordOfCell returns null for every cell until the next fill.
    CellRecords.clear();
}

// A theme's load may show a box whose message loop runs the refill timer:
// a refill asked for during a fill comes after it, never inside it.
void CThemePane::FillThemeList()
{
    // A request that arrives during a fill only re-arms kRefillTimer on StripHost and returns.
    if (filling_) {
        if (StripHost)
            SetTimer(StripHost, kRefillTimer, kRefillDelayMs, nullptr);
        return;
    }
    // Counts every fill that is not deferred, including one that stops because StripList is
    // missing.
    ++RefillCount;
    if (!StripList)
        return;
    filling_ = true;
    // Clears filling_ on every way out of this method, an exception included.
    struct EndOfFill {
        bool& Filling;
        ~EndOfFill() { Filling = false; }
    } endOfFill{filling_};
    ClearStrip();
    // The shared list is reloaded before any cell is built, because AddStripCell indexes into it
    // by record.
    RefreshThemeListsFrom(Folder().c_str());
    {
        // What cannot be read is said once, when the strip is full.
        ThemeListBuild build(StripHost);
        for (size_t record = 0; record < GetCursorThemeList().size(); ++record)
            AddStripCell(record, build);
    }
    // Counts only themes that gave a thumbnail, so a cell index can differ from a record index.
    // With records 0, 1 and 2 and record 1 unreadable, CellRecords is {0, 2} and cell 1 shows
    // record 2.
    int cells = static_cast<int>(CellRecords.size());
    StripList->CurrentState->SetSize(StripListWidth(cells), StripList->VisibleHeight);
    // Scrolls the widened canvas back to its start, matching the reset scroll bar.
    StripList->MoveTo(0, 0);
    ResetScrollBar(GetDlgItem(Window, IDC_CPL_STRIP_SCROLL), StripScrollMaximum(cells),
                   kStripCellWidth);
    // Runs after every cell exists; ClearStrip left all captions freshly made in their Default
    // state.
    MarkChosenCaption();
    StripList->Invalidate(LMRepaintDeferred);
}

// A cell for a theme whose role-0 picture can be shown; the theme itself
// is not kept.
bool CThemePane::AddStripCell(size_t record, ThemeListBuild& build)
{
    ThemeListEntry& entry = GetCursorThemeList()[record];
    const std::wstring folder = Folder();
    // build loads the theme with this reader, which goes through the preview cache. A null result
    // means the theme is skipped.
    std::unique_ptr<CTheme> theme = build.Load(
        entry.Path, [&] { return LoadPreviewThroughCache(folder.c_str(), entry.Path); });
    if (!theme)
        return false;
    // The thumbnail is the role-0 cursor in its normal state; a theme without it gets no cell.
    const LMBitmapState* picture = RolePicture(*theme, 0, kCursorStateNormal);
    if (!picture)
        return false;
    // The new cell's index is the number of cells placed so far.
    int cell = static_cast<int>(CellRecords.size());
    auto* thumbnail = stripObjects_.Keep(std::make_unique<LMObj>(LMObjWindowless));
    LMBitmapState* look = ThumbnailState(*picture);
    thumbnail->AddState(look);
    POINT at = StripThumbnailPosition(cell, look->FrameWidth);
    PlaceObject(*thumbnail, StripList, at.x, at.y);
    auto* caption = stripObjects_.Keep(std::make_unique<LMObj>(LMObjWindowless));
    caption->AddState(CaptionText(L"Default", entry.Title, 0));
    caption->AddState(CaptionText(L"Selected", entry.Title, 1));
    at = StripCaptionPosition(cell);
    PlaceObject(*caption, StripList, at.x, at.y);
    // The entry keeps plain pointers to objects owned by stripObjects_, which is why ClearStrip
    // detaches them before freeing.
    entry.Thumbnail = thumbnail;
    entry.Caption = caption;
    CellRecords.push_back(record);
    return true;
}

void CThemePane::MarkChosenCaption()
{
    // A chosen path that is empty or names a missing file marks nothing.
    if (!ChosenPath[0] || GetFileAttributesW(ChosenPath) == INVALID_FILE_ATTRIBUTES)
        return;
    for (size_t record : CellRecords) {
        const ThemeListEntry& entry = GetCursorThemeList()[record];
        // Compared without case. Every cell with the chosen path is marked, duplicates included.
        // Other captions are not reset here.
        if (_wcsicmp(entry.Path, ChosenPath) == 0 && entry.Caption)
            entry.Caption->ChangeState(L"Selected");
    }
}

const ThemeListEntry* CThemePane::RecordOfCell(int cell) const
{
    // Both checks are needed: the cell must be in range, and its record must still be in the
    // shared list. The pointer stays valid only until the list is next refreshed.
    if (cell < 0 || static_cast<size_t>(cell) >= CellRecords.size())
        return nullptr;
    const ThemeList& list = GetCursorThemeList();
    size_t record = CellRecords[static_cast<size_t>(cell)];
    return record < list.size() ? &list[record] : nullptr;
}

void CThemePane::OnMouseMove(CQVObj& object, int x, int y)
{
    if (object.Id != kThemeStripId || !SelectionFrame)
        return;
    // Cells without a record, past the last theme or off the strip, leave the hover frame where it
    // was.
    int cell = StripCellAt(x, y, SelectionFrame->VisibleHeight);
    if (!RecordOfCell(cell))
        return;
    POINT at = StripSelectionPosition(cell);
    SelectionFrame->MoveTo(at.x, at.y);
}

void CThemePane::OnLButtonUp(CQVObj& object, int x, int y, int)
{
    // A release on the preview returns the cells' state to Default, undoing the Pressed state set
    // in OnLButtonDown.
    if (object.Id == kThemePreviewId)
        SetCellsState(L"Default");
    else if (object.Id == kThemeStripId && SelectionFrame)
        ChooseCell(StripCellAt(x, y, SelectionFrame->VisibleHeight));
}

void CThemePane::OnLButtonDown(CQVObj& object, int, int)
{
    if (object.Id == kThemePreviewId)
        SetCellsState(L"Pressed");
}

void CThemePane::OnRButtonUp(CQVObj& object, int x, int y, int)
{
    if (object.Id == kThemeStripId && SelectionFrame)
        OfferDelete(StripCellAt(x, y, SelectionFrame->VisibleHeight));
}

void CThemePane::OnDoubleClick(CQVObj&, int, int)
{
}

// The load may show a box whose message loop refills the strip: the record
// is copied first, and its caption found again afterwards.
void CThemePane::ChooseCell(int cell)
{
    const ThemeListEntry* record = RecordOfCell(cell);
    // Paths of MAX_PATH characters or more are refused, since the path is copied into ChosenPath
    // with wcscpy.
    if (!record || wcslen(record->Path) >= MAX_PATH)
        return;
    ThemeListEntry chosen = *record;
    // The copy's object pointers are cleared because a refill during the load may free those
    // objects.
    chosen.Thumbnail = chosen.Caption = nullptr;
    auto theme = std::make_unique<CTheme>();
    // If the load fails, the previous choice, path and preview stay as they were.
    if (!theme->Load(chosen.Path, 0))
        return;
    ChosenTheme = chosen;
    wcscpy(ChosenPath, chosen.Path);
    clickedTheme_ = std::move(theme);
    BuildPreview(*clickedTheme_);
    NotifyPageChanged();
    // Uses CellRecords as it is after the load, which may come from a refill. Every caption goes
    // back to Default before the chosen ones are marked again.
    for (size_t shown : CellRecords) {
        if (LMObj* caption = GetCursorThemeList()[shown].Caption)
            caption->ChangeState(L"Default");
    }
    MarkChosenCaption();
}

// The menu and the question let other messages run, a refill among them:
// what is asked about is copied first.
void CThemePane::OfferDelete(int cell)
{
    const ThemeListEntry* record = RecordOfCell(cell);
    if (!record)
        return;
    std::wstring path = record->Path, title = record->Title;
    HWND owner = StripHost;
    // When the PopupMenu hook is set it takes the place of the real menu, with the same return
    // convention.
    int command =
        PopupMenu ? PopupMenu(owner, LMCursorPos()) : ShowDeleteMenu(owner, LMCursorPos());
    if (command != kDeleteCommand)
        return;
    // Room for the title plus the fixed words and the terminator. A four-character title gets 36
    // characters; the text "Really delete ...?" with that title needs 20 including the terminator.
    std::vector<wchar_t> question(title.size() + 32);
    FormatUiText(question.data(), question.size(), L"Really delete %s?", nullptr, title.c_str());
    // Only Yes deletes; any other answer, or a closed box, keeps the file.
    if (LMMessageBox(owner, question.data(), kProductCaption, MB_ICONQUESTION | MB_YESNO) == IDYES)
        DeleteThemeFileOrSayWhy(owner, path.c_str(), kProductCaption);
}

void CThemePane::Save()
{
}

void CThemePane::Cancel()
{
}

}  // namespace cpl
