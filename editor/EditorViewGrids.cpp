// The view's thumbnail grids: building them from the document's entries,
// hover and selection frames, hot spots set by clicking, and the cursor
// grid's normal and pressed variants.

#include "CEditorMFCDoc.h"
#include "CEditorMFCView.h"
#include "EditorIds.h"
#include "LMLock.h"
#include "LMTextState.h"
#include "PaneRules.h"
#include "ThemeVocabulary.h"

#include <algorithm>

namespace {

// How each grid finds its items and names its objects.
struct GridTraits {
    // Items of the grid, which also sizes the per-item image flags of each build; item numbers run
    // from 0 below it.
    int Count;
    // Bases into the view's item object table: an item's thumbnail, label and marker sit at base
    // plus item, so trail item 2's marker is at 69 + 2 = 71.
    int Thumbnails;
    int Labels;
    int Markers;
    // The name of the thumbnail state that each build removes and adds again.
    const wchar_t* StateName;
    // Given to thumbnails and markers only; labels are made without a group.
    const wchar_t* Group;
    // Label texts, indexed by item.
    const wchar_t* const* Names;
    // Thumbnail copies get the loop flag; only the trails grid sets it.
    bool Loop;
};

// Indexed by grid, in the same order as the tabs.
const GridTraits kGridTraits[kGridCount] = {
    {kCursorRoleCount, kItemCursorThumbnails, kItemCursorLabels, kItemCursorMarkers, L"Default",
     L"grpCursors", kCursorRoleLongNames, false},
    {kMouseEventCount, kItemEffectThumbnails, kItemEffectLabels, kItemEffectMarkers, L"Normal",
     L"grpEffects", kMouseEventNames, false},
    {kTrailSlotCount, kItemTrailThumbnails, kItemTrailLabels, kItemTrailMarkers, L"Normal",
     L"grpTrails", kTrailSlotNames, true},
};

// The marker's centre: half of its 19 pixels.
constexpr int kMarkerCentre = 9;
// The four edge widths passed when a hover or selection frame's bitmap is resized to a new cell
// size.
constexpr int kFrameMargin = 5;
// Pixels between a cell's content box and its label.
constexpr int kLabelGap = 3;
constexpr int kLabelTextSize = 9;

// A state's look as the copy a thumbnail shows: its own premultiplied
// pixels, never hit, drawn without the hot-spot offset.
LMBitmapState* ThumbnailState(const wchar_t* name, const LMBitmapState& animation, bool loop)
{
    auto* copy = new LMBitmapState(name, animation, true);
    copy->SetHitMode(LMHitNever);
    if (copy->Bitmap)
        copy->Bitmap->Premultiply();
    copy->OffsetX = 0;
    copy->OffsetY = 0;
    if (loop)
        copy->FrameFlags |= LMFrameLoop;
    return copy;
}

}  // namespace

void CEditorMFCView::BuildCursorGrid()
{
    BuildGrid(kCursorsTab);
}

void CEditorMFCView::BuildEffectGrid()
{
    BuildGrid(kEffectsTab);
}

void CEditorMFCView::BuildTrailGrid()
{
    BuildGrid(kTrailsTab);
}

// The cursor grid reads the variant now shown, so the same item gives the normal or the pressed
// entry. Null when there is no document or no entry.
CThemeEntry* CEditorMFCView::GridEntry(int grid, int item) const
{
    CEditorMFCDoc* document = GetDocument();
    if (!document)
        return nullptr;
    if (grid == kCursorsTab)
        return document->FindCursor(item, ShownVariant);
    return grid == kEffectsTab ? static_cast<CThemeEntry*>(document->GetEffect(item))
                               : document->GetTrail(item);
}

// Rebuilds one grid from the entries. Each item with an image gets a cell sized to fit the largest
// frame; items without one are hidden. The layout is kept for hover and click hit tests, and the
// frames and scroll bar follow the new cell and height.
void CEditorMFCView::BuildGrid(int grid)
{
    CEditorMFCDoc* document = GetDocument();
    EditorGrid& slot = grids_[static_cast<size_t>(grid)];
    if (grid == kCursorsTab)
        OutputDebugStringW(L"SetupPreview\r");
    // Without a document, theme or grid object, the grid keeps what its last build showed.
    if (!document || !document->Theme || !slot.Object)
        return;
    // One wait for the toolkit's lock for every object of the grid.
    LMLockBatch batch;
    const GridTraits& traits = kGridTraits[grid];
    // Flags are kept for every item, but frame sizes only for items with an image, so both agree
    // with the cells the layout makes.
    std::vector<bool> hasImage(static_cast<size_t>(traits.Count), false);
    std::vector<SIZE> frameSizes;
    for (int item = 0; item < traits.Count; ++item) {
        const CThemeEntry* entry = GridEntry(grid, item);
        if (!entry || !entry->Animation)
            continue;
        hasImage[static_cast<size_t>(item)] = true;
        frameSizes.push_back({entry->Animation->FrameWidth, entry->Animation->FrameHeight});
    }
    const SIZE content = GridContentSize(frameSizes);
    // Hidden while its children are replaced and moved; shown again once they are placed.
    slot.Object->Hide();
    GridLayout layout = LayOutGrid(content, slot.Object->VisibleWidth, hasImage);
    for (const GridCell& cell : layout.Cells) {
        PlaceThumbnail(grid, cell, content);
        PlaceLabel(grid, cell, content);
    }
    // An item without an image has no cell: what an earlier build showed
    // for it must not stand in another item's cell.
    for (int item = 0; item < traits.Count; ++item) {
        if (!hasImage[static_cast<size_t>(item)])
            HideItem(grid, item);
    }
    // The effects and trails grids are at least as tall as their scene, so the grid object covers
    // the whole scene; the cursor grid keeps its own height because it scrolls.
    int height = layout.Height;
    if (grid != kCursorsTab && slot.SceneRoot)
        height = std::max(height, slot.SceneRoot->VisibleHeight);
    if (slot.Object->CurrentState)
        slot.Object->CurrentState->SetSize(slot.Object->VisibleX + slot.Object->VisibleWidth,
                                           height);
    // The grid is put back at the top, which matches the scroll position 0 that SetScrollRange
    // sets.
    slot.Object->MoveTo(0, 0);
    slot.Object->Show();
    slot.CellWidth = layout.CellWidth;
    slot.CellHeight = layout.CellHeight;
    slot.Columns = layout.Columns;
    slot.Layout = std::move(layout);
    ResizeFrame(slot.HoverFrame, content);
    ResizeFrame(slot.SelectionFrame, content);
    // The layout height, not the padded one, decides how far the grid scrolls.
    SetScrollRange(grid, slot.Layout.Height);
}

// The view owns the object; recording it in the table lets later builds reuse it instead of making
// another.
editor::CQVObj* CEditorMFCView::MakeItemObject(int index, LMObj* parent, const wchar_t* group)
{
    auto* object = Own(std::make_unique<editor::CQVObj>(LMObjWindowless, this));
    object->SetParent(parent);
    if (group) {
        object->StatesNotOwned = 1;
        object->SetGroupName(group);
    }
    items_[static_cast<size_t>(index)] = object;
    return object;
}

// Called only for cells, and each cell is an item with an animation, so the entry and its
// animation are there.
void CEditorMFCView::PlaceThumbnail(int grid, const GridCell& cell, SIZE content)
{
    const GridTraits& traits = kGridTraits[grid];
    const CThemeEntry* entry = GridEntry(grid, cell.Item);
    LMObj* parent = grids_[static_cast<size_t>(grid)].Object;
    const int thumbIndex = traits.Thumbnails + cell.Item;
    editor::CQVObj* thumbnail = items_[static_cast<size_t>(thumbIndex)];
    if (!thumbnail)
        thumbnail = MakeItemObject(thumbIndex, parent, traits.Group);
    // The old state is swapped out between Unrealize and Realize, so the thumbnail shows the
    // entry's current animation.
    thumbnail->Unrealize();
    thumbnail->RemoveState(traits.StateName);
    LMBitmapState* state = ThumbnailState(traits.StateName, *entry->Animation, traits.Loop);
    const int frameWidth = state->FrameWidth, frameHeight = state->FrameHeight;
    thumbnail->AddState(state);
    thumbnail->Realize();
    // Centred in the cell's content box: with content 32 by 32 and a 24 by 16 frame, the offset is
    // (4, 8).
    thumbnail->MoveTo(cell.X + (content.cx - frameWidth) / 2,
                      cell.Y + (content.cy - frameHeight) / 2);
    thumbnail->Show();

    const int markerIndex = traits.Markers + cell.Item;
    editor::CQVObj* marker = items_[static_cast<size_t>(markerIndex)];
    // A marker is made once, from a copy of the hot-spot marker look; later builds only move it.
    if (!marker) {
        marker = MakeItemObject(markerIndex, parent, traits.Group);
        auto* markerState = new LMBitmapState(L"Normal", *HotSpotMarker, false);
        markerState->SetHitMode(LMHitNever);
        marker->AddState(markerState);
        marker->Realize();
    }
    // The marker's centre lands on the hot spot: with the thumbnail at (100, 40) and hot spot (10,
    // 5), it moves to (101, 36).
    marker->MoveTo(thumbnail->VisibleX + entry->HotSpotX - kMarkerCentre,
                   thumbnail->VisibleY + entry->HotSpotY - kMarkerCentre);
    marker->Show();
}

void CEditorMFCView::PlaceLabel(int grid, const GridCell& cell, SIZE content)
{
    const GridTraits& traits = kGridTraits[grid];
    const int index = traits.Labels + cell.Item;
    editor::CQVObj* label = items_[static_cast<size_t>(index)];
    // Labels are made once with their item's name; later builds only move them.
    if (!label) {
        label = MakeItemObject(index, grids_[static_cast<size_t>(grid)].Object, nullptr);
        auto* state = new LMTextState(L"Default", traits.Names[cell.Item], L"Segoe UI",
                                      kLabelTextSize, 0, 0, 0, 0, RGB(0, 0, 0), 2, content.cx, 0);
        state->SetHitMode(LMHitNever);
        label->AddState(state);
        label->Realize();
    }
    const int labelWidth = label->CurrentState ? label->CurrentState->FrameWidth : 0;
    // Centred under the content box, kLabelGap pixels below it.
    label->MoveTo(cell.X + (content.cx - labelWidth) / 2, cell.Y + content.cy + kLabelGap);
    label->Show();
}

// Hides whichever of the item's thumbnail, label and marker have been made.
void CEditorMFCView::HideItem(int grid, int item)
{
    const GridTraits& traits = kGridTraits[grid];
    for (int base : {traits.Thumbnails, traits.Labels, traits.Markers}) {
        if (editor::CQVObj* object = items_[static_cast<size_t>(base + item)])
            object->Hide();
    }
}

// Swaps the frame's Default state for a copy whose bitmap is stretched to the content size plus
// the grid gap. The copy is taken before the Default state is removed, and it is made current
// again afterwards.
void CEditorMFCView::ResizeFrame(LMObj* frame, SIZE content)
{
    auto* current = frame ? dynamic_cast<LMBitmapState*>(frame->CurrentState) : nullptr;
    if (!current)
        return;
    auto* copy = new LMBitmapState(L"Default", *current, true);
    frame->RemoveState(L"Default");
    copy->ResizeBitmap(content.cx + kGridGapX, content.cy + kGridFrameExtraHeight, kFrameMargin,
                       kFrameMargin, kFrameMargin, kFrameMargin, 1, 1);
    frame->AddState(copy);
    frame->ChangeState(L"Default");
}

// The position goes back to 0 on each call. For example, content 500 high in a scene 300 high
// gives a range of 0 to 200, and a shorter grid gives 0.
void CEditorMFCView::SetScrollRange(int grid, int contentHeight)
{
    const LMObj* root = grids_[static_cast<size_t>(grid)].SceneRoot;
    HWND bar = GetDlgItem(Page(grid), kIdPageScrollBar);
    if (!bar)
        return;
    // A grid shorter than its scene does not scroll.
    SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 1, 0, 0};
    info.nMax = std::max(0, contentHeight - (root ? root->VisibleHeight : 0));
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
}

// -1 for an object that is not one of the three grids; the mouse handlers then ignore it.
int CEditorMFCView::GridOf(const editor::CQVObj& object) const
{
    for (int grid = 0; grid < kGridCount; ++grid) {
        if (grids_[static_cast<size_t>(grid)].Object == &object)
            return grid;
    }
    return -1;
}

void CEditorMFCView::OnGridHover(editor::CQVObj& object, int x, int y)
{
    int grid = GridOf(object);
    if (grid < 0)
        return;
    EditorGrid& slot = grids_[static_cast<size_t>(grid)];
    int cell = GridCellAt(slot.Layout, x, y, object.VisibleHeight);
    // Outside the grid the hover frame stays where it is; over a spot with no cell it is hidden.
    if (cell == kGridOutside || !slot.HoverFrame)
        return;
    if (cell == kGridNoCell) {
        slot.HoverFrame->Hide();
        return;
    }
    POINT at = GridFramePosition(slot.Layout, cell);
    slot.HoverFrame->Show();
    slot.HoverFrame->MoveTo(at.x, at.y);
}

void CEditorMFCView::OnGridLeave(editor::CQVObj& object)
{
    int grid = GridOf(object);
    if (grid >= 0 && grids_[static_cast<size_t>(grid)].HoverFrame)
        grids_[static_cast<size_t>(grid)].HoverFrame->Hide();
}

// A click on the item already selected sets its hot spot there. A click on any other cell selects
// that cell's item.
void CEditorMFCView::OnGridClick(editor::CQVObj& object, int x, int y)
{
    int grid = GridOf(object);
    if (grid < 0)
        return;
    // The keys follow the click: Copy and Paste act on items again, not on
    // the box typed in last.
    ::SetFocus(GetSafeHwnd());
    EditorGrid& slot = grids_[static_cast<size_t>(grid)];
    int cell = GridCellAt(slot.Layout, x, y, object.VisibleHeight);
    // Both kGridOutside and kGridNoCell are negative here, so the click does nothing.
    if (cell < 0)
        return;
    // The cell's own item, whichever items before it lack an image.
    int item = slot.Layout.Cells[static_cast<size_t>(cell)].Item;
    int selected = grid == kCursorsTab   ? SelectedCursor
                   : grid == kEffectsTab ? SelectedEffect
                                         : SelectedTrail;
    if (item == selected) {
        SetHotSpot(grid, item, x, y);
        return;
    }
    SelectItem(grid, item, cell);
}

// The pane is filled first; the selection frame then moves to the cell even when no pane is shown
// for the item.
void CEditorMFCView::SelectItem(int grid, int item, int cell)
{
    ShowGridPane(grid, item);
    EditorGrid& slot = grids_[static_cast<size_t>(grid)];
    if (!slot.SelectionFrame)
        return;
    POINT at = GridFramePosition(slot.Layout, cell);
    slot.SelectionFrame->Show();
    slot.SelectionFrame->MoveTo(at.x, at.y);
}

void CEditorMFCView::ShowGridPane(int grid, int item)
{
    if (grid == kCursorsTab)
        ShowCursorPane(item, ShownVariant);
    else if (grid == kEffectsTab)
        ShowEffectPane(item);
    else
        ShowTrailPane(item);
}

// The order matters: the pane is committed, the entry takes the new hot spot, the pane is refilled
// from the entry, and then other windows' panes are refreshed. Refilling before the commit would
// lose what was typed.
void CEditorMFCView::SetHotSpot(int grid, int item, int x, int y)
{
    const GridTraits& traits = kGridTraits[grid];
    CThemeEntry* entry = GridEntry(grid, item);
    LMObj* thumbnail = items_[static_cast<size_t>(traits.Thumbnails + item)];
    LMObj* marker = items_[static_cast<size_t>(traits.Markers + item)];
    if (!entry || !entry->Animation || !thumbnail || !marker)
        return;
    // The pane is filled again below: what was typed into it goes in first.
    CommitSelectedPane(grid);
    // The click is made relative to the thumbnail's top-left corner before it becomes the hot spot
    // within the frame size.
    const POINT spot = HotSpotInFrame(x - thumbnail->VisibleX, y - thumbnail->VisibleY,
                                      entry->Animation->FrameWidth, entry->Animation->FrameHeight);
    marker->MoveTo(thumbnail->VisibleX + spot.x - kMarkerCentre,
                   thumbnail->VisibleY + spot.y - kMarkerCentre);
    entry->HotSpotX = spot.x;
    entry->HotSpotY = spot.y;
    MarkModified();
    ShowGridPane(grid, item);
    RefreshOtherPanes(grid, entry);
}

void CEditorMFCView::ShowCursorVariant(int variant)
{
    // Any nonzero value counts as pressed.
    ShownVariant = variant ? 1 : 0;
    // Only the link to the other variant stays visible: while pressed entries show, the normal
    // link is shown and the pressed link hidden.
    LMObj* hidden = ShownVariant ? PressedLink : NormalLink;
    LMObj* shown = ShownVariant ? NormalLink : PressedLink;
    if (hidden)
        hidden->Hide();
    if (shown)
        shown->Show();
    if (TitleBar)
        TitleBar->ChangeState(ShownVariant ? L"Pressed" : L"Normal");
    // The selected cursor's pane shows the new variant; with no cursor selected (-1) nothing is
    // shown.
    ShowCursorPane(SelectedCursor, ShownVariant);
    // The grid must be rebuilt because GridEntry reads ShownVariant.
    BuildCursorGrid();
}
