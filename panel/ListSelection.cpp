/*
 * Keeps each library and slot list's selected and hovered row numbers in its PanelList and moves
 * the list's selection and hover bars to match, with row n's bar at y = RowHeight * n + kBarDrop
 * in the list's container. A select refuses rows outside the list where the row needs an entry,
 * moves the selection only when the row changes, then hides the hover bar and shows the selection
 * bar. A hover moves the hover bar and hides it while it lies on the selected row. The theme list
 * also places the row buttons for the selected theme, and its row -1 is the cursor strip. Before a
 * rebuild, RowsBefore records the selected and hovered rows and the files; afterwards,
 * KeepRowsByFile or KeepThemeRowsByFile finds those rows again among the new rows.
 */
#include "ListSelection.h"

#include "LibraryLayout.h"
#include "LibraryRows.h"
#include "LibraryViews.h"
#include "PanelSounds.h"

namespace {

// Where a list's bars sit: x, and rows this far apart (2 px into the row).
struct BarPlace {
    // X is the bar's x in its parent; RowHeight spaces the rows, so row n's top is RowHeight * n.
    int X;
    int RowHeight;
};
// Row 3 of a slot list puts its bar at y = 80 * 3 + 2 = 242.
constexpr BarPlace kSlotBars{0, 80};
constexpr BarPlace kTrailBars{0, 80};
constexpr BarPlace kEffectLibraryBars{1, 80};
// Sound file rows are only 30 high: row 4's bar sits at 30 * 4 + 2 = 122.
constexpr BarPlace kSoundFileBars{1, 30};
constexpr BarPlace kThemeBars{2, 62};
// The theme row's buttons: right of its texts, or fixed in the strip.
constexpr int kDeleteAfterText = 20;
constexpr int kWebsiteAfterText = 40;
constexpr int kEmailAfterText = 60;
// Properties' x on the cursor strip, which has no entry text to follow.
constexpr int kStripPropertiesX = 410;

// A null bar is skipped, so a list whose bars were not built can still be selected or hovered.
void MoveBarToRow(LMObj* bar, BarPlace place, int n)
{
    if (bar)
        bar->MoveTo(place.X, place.RowHeight * n + kBarDrop);
}

// Puts a bar first among the parent's children, at the top-left of row n.
void MoveBarInto(LMObj* bar, LMObj* parent, BarPlace place, int n)
{
    if (!bar || !parent)
        return;
    // Reparents only when needed, so a bar already in this parent just moves.
    if (bar->Parent != parent)
        bar->SetParent(parent, 1);
    MoveBarToRow(bar, place, n);
}

// Row -1 of the theme list is the cursor strip, which stands for the
// current theme.
void MoveThemeBar(LMObj* bar, int n)
{
    // Strip row -1 maps to row 0 of the strip, so the bar sits at its top (y = 2).
    if (n == -1)
        MoveBarInto(bar, Library.CursorStrip, kThemeBars, 0);
    else
        MoveBarInto(bar, Library.ThemeList.Container, kThemeBars, n);
}

// Runs after every select, whether or not the row changed.
void EndSelect(PanelList& list)
{
    HideIfShown(list.HoverBar);
    ShowIfHidden(list.SelectionBar);
}

// True when the selection moved to row n.
bool MoveSelection(PanelList& list, BarPlace place, int n)
{
    // Returns false for the row already selected, so callers skip their side effects (preview,
    // sound) on a repeated click.
    if (n == list.Selected)
        return false;
    list.Selected = n;
    MoveBarToRow(list.SelectionBar, place, n);
    return true;
}

void ShowHoverUnlessSelected(PanelList& list)
{
    // Hides the hover bar on the selected row, so the two bars never show on the same row.
    if (list.Hovered == list.Selected)
        HideIfShown(list.HoverBar);
    else
        ShowIfHidden(list.HoverBar);
}

void Hover(PanelList& list, BarPlace place, int n)
{
    // The bar moves only on a new row, but its visibility is checked on every call, since the
    // selection may have moved under it.
    if (n != list.Hovered) {
        list.Hovered = n;
        MoveBarToRow(list.HoverBar, place, n);
    }
    ShowHoverUnlessSelected(list);
}

int RowCount(size_t entries, int fixedRows)
{
    // Fixed rows come before the entry rows: 3 themes plus 1 fixed row give 4 rows, with the
    // entries on rows 1 to 3.
    return static_cast<int>(entries) + fixedRows;
}

// The buttons of a theme row follow its texts; the website and e-mail
// buttons show only for a theme that gives one.
void PlaceButtonsOnEntry(const ThemeRowButtons& buttons, const LibraryEntry& entry)
{
    const int end = entry.TextEnd;
    // Only x follows the text; y is kept from Properties' current place.
    const int y = buttons.Properties->VisibleY;
    buttons.Properties->MoveTo(end, y);
    buttons.Delete->MoveTo(end + kDeleteAfterText, y);
    // Cursors and Edit keep their places and are only shown.
    for (LMObj* button : {buttons.Properties, buttons.Delete, buttons.Cursors, buttons.Edit})
        ShowIfHidden(button);
    buttons.Website->MoveTo(end + kWebsiteAfterText, buttons.Website->VisibleY);
    // An entry whose website text is empty has its Website button hidden.
    SetShown(buttons.Website, entry.Website[0] != L'\0');
    buttons.Email->MoveTo(end + kEmailAfterText, buttons.Website->VisibleY);
    SetShown(buttons.Email, entry.Email[0] != L'\0');
}

void PlaceThemeRowButtons(const ThemeRowButtons& buttons, int n)
{
    // If any of the six buttons is null, the function returns before anything moves.
    LMObj* const all[] = {buttons.Properties, buttons.Delete,  buttons.Website,
                          buttons.Email,      buttons.Cursors, buttons.Edit};
    for (LMObj* button : all) {
        if (!button)
            return;
    }
    if (n == -1) {
        // The strip stands for the current theme: no delete there.
        buttons.Properties->MoveTo(kStripPropertiesX, buttons.Properties->VisibleY);
        HideIfShown(buttons.Delete);
        ShowIfHidden(buttons.Cursors);
        ShowIfHidden(buttons.Edit);
    } else if (n >= 1) {
        PlaceButtonsOnEntry(buttons, Library.Themes[static_cast<size_t>(n - 1)]);
    } else {
        for (LMObj* button : all)
            HideIfShown(button);
    }
}

// A library list, the records of its entry rows (none for sound files),
// where its entry rows start and where its bars sit.
struct ListParts {
    PanelList& List;
    // Null for sound files, whose files come from their rows' LinkName instead.
    const std::vector<LibraryEntry>* Entries;
    // Rows before the first entry row.
    int FixedRows;
    BarPlace Bars;
};

ListParts PartsOf(LibraryListKind kind)
{
    switch (kind) {
    case LibraryListKind::Themes:
        return {Library.ThemeList, &Library.Themes, 1, kThemeBars};
    case LibraryListKind::Effects:
        return {Library.EffectLibrary, &Library.Effects, 1, kEffectLibraryBars};
    case LibraryListKind::Trails:
        return {Library.TrailList, &Library.Trails, kTrailFixedRows, kTrailBars};
    default:
        return {Library.SoundFiles, nullptr, 1, kSoundFileBars};
    }
}

// A bar on row n, shown as asked; on no row (below 0) it hides.
void PlaceBar(LMObj* bar, BarPlace place, int n, bool shown)
{
    // A row below 0 leaves the bar where it is and hides it, whatever `shown` says.
    if (n >= 0)
        MoveBarToRow(bar, place, n);
    SetShown(bar, shown && n >= 0);
}

}  // namespace

int ThemeListRows()
{
    // Themes are counted from Library.Themes; the other lists are counted from their built Rows.
    return RowCount(Library.Themes.size(), 1);
}

int TrailListRows()
{
    return RowCount(Library.TrailList.Rows.size(), kTrailFixedRows);
}

int EffectListRows()
{
    return RowCount(Library.EffectLibrary.Rows.size(), 1);
}

int SoundFileRows()
{
    return RowCount(Library.SoundFiles.Rows.size(), 1);
}

void SelectThemeRow(int n)
{
    PanelList& list = Library.ThemeList;
    // A row past the rows has no entry to show.
    if (n >= ThemeListRows())
        return;
    // On the same row nothing moves; KeepThemeRowsByFile sets Selected to -2 first to force the
    // buttons and bar to be placed again.
    if (n != list.Selected) {
        list.Selected = n;
        PlaceThemeRowButtons(Library.RowButtons, n);
        MoveThemeBar(list.SelectionBar, n);
    }
    EndSelect(list);
}

void SelectTrailRow(int n)
{
    PanelList& list = Library.TrailList;
    if (!RowInList(n, TrailListRows()))
        return;
    if (MoveSelection(list, kTrailBars, n))
        ShowTrailPreview(1);
    EndSelect(list);
}

void SelectEffectSlot(int n)
{
    // Focus goes to the slots even when the row is unchanged; slot rows get no range check.
    Library.ListFocus = kFocusSlots;
    MoveSelection(Library.EffectSlots, kSlotBars, n);
    EndSelect(Library.EffectSlots);
}

void SelectSoundSlot(int n)
{
    Library.ListFocus = kFocusSlots;
    // The slot's sound plays only on a change, so clicking the selected slot again is silent.
    if (MoveSelection(Library.SoundSlots, kSlotBars, n))
        PlayCurrentThemeSound(n);
    EndSelect(Library.SoundSlots);
}

void SelectEffectRow()
{
    Library.ListFocus = kFocusLibrary;
    PanelList& list = Library.EffectLibrary;
    // The click selects the hovered row; when that row is refused, the focus has still moved to
    // the library.
    if (!RowInList(list.Hovered, EffectListRows()))
        return;
    MoveSelection(list, kEffectLibraryBars, list.Hovered);
    EndSelect(list);
}

void SelectSoundFileRow()
{
    Library.ListFocus = kFocusLibrary;
    PanelList& list = Library.SoundFiles;
    const int n = list.Hovered;
    if (!RowInList(n, SoundFileRows()))
        return;
    // Row 0 has no file, so only n > 0 plays; row 2 plays the file of Rows[1].
    if (MoveSelection(list, kSoundFileBars, n) && n > 0)
        PlaySoundsFolderFile(list.Rows[static_cast<size_t>(n - 1)]->LinkName.get());
    EndSelect(list);
}

std::vector<std::wstring> ListFiles(LibraryListKind kind)
{
    const ListParts parts = PartsOf(kind);
    std::vector<std::wstring> files;
    // Entry paths in entry order, or else one name per row; a null LinkName gives an empty string,
    // so indices stay aligned with the rows.
    if (parts.Entries) {
        for (const LibraryEntry& entry : *parts.Entries)
            files.push_back(entry.Path);
        return files;
    }
    for (const LMObj* row : parts.List.Rows)
        files.push_back(row->LinkName ? row->LinkName.get() : L"");
    return files;
}

ListRowsBefore RowsBefore(LibraryListKind kind)
{
    const PanelList& list = PartsOf(kind).List;
    // HoverShown is false when the list has no hover bar.
    return {list.Selected, list.Hovered, list.HoverBar && list.HoverBar->Shown, ListFiles(kind)};
}

void KeepRowsByFile(LibraryListKind kind, const ListRowsBefore& before)
{
    const ListParts parts = PartsOf(kind);
    PanelList& list = parts.List;
    const std::vector<std::wstring> after = ListFiles(kind);
    list.Selected = RowOfSameFile(before.Selected, parts.FixedRows, before.Files, after, -1);
    list.Hovered = RowOfSameFile(before.Hovered, parts.FixedRows, before.Files, after, -1);
    // The selection bar keeps the visibility it had; the hover bar shows only if it showed before
    // and is not on the selected row.
    PlaceBar(list.SelectionBar, parts.Bars, list.Selected,
             list.SelectionBar && list.SelectionBar->Shown);
    PlaceBar(list.HoverBar, parts.Bars, list.Hovered,
             before.HoverShown && list.Hovered != list.Selected);
}

void KeepThemeRowsByFile(const ListRowsBefore& before, int fallback)
{
    PanelList& list = Library.ThemeList;
    const std::vector<std::wstring> after = ListFiles(LibraryListKind::Themes);
    int selected = RowOfSameFile(before.Selected, 1, before.Files, after, fallback);
    // Any result below -1 takes the fallback; -1 (the strip) is kept.
    if (selected < -1)
        selected = fallback;
    // Every row is new: the selection and its buttons are placed again.
    list.Selected = -2;
    SelectThemeRow(selected);
    // Here -2 stands for no row: the hover bar is neither moved nor shown.
    list.Hovered = RowOfSameFile(before.Hovered, 1, before.Files, after, -2);
    if (list.Hovered >= -1)
        MoveThemeBar(list.HoverBar, list.Hovered);
    SetShown(list.HoverBar,
             before.HoverShown && list.Hovered >= -1 && list.Hovered != list.Selected);
}

void HoverThemeRow(int n)
{
    PanelList& list = Library.ThemeList;
    // Works as Hover, but goes through MoveThemeBar so that row -1 reaches the strip.
    if (n != list.Hovered) {
        list.Hovered = n;
        MoveThemeBar(list.HoverBar, n);
    }
    ShowHoverUnlessSelected(list);
}

void HoverEffectRow(int n)
{
    // Library rows are range-checked before hovering; slot hovers below are not.
    if (RowInList(n, EffectListRows()))
        Hover(Library.EffectLibrary, kEffectLibraryBars, n);
}

void HoverTrailRow(int n)
{
    if (RowInList(n, TrailListRows()))
        Hover(Library.TrailList, kTrailBars, n);
}

void HoverSoundFileRow(int n)
{
    if (RowInList(n, SoundFileRows()))
        Hover(Library.SoundFiles, kSoundFileBars, n);
}

void HoverEffectSlot(int n)
{
    Hover(Library.EffectSlots, kSlotBars, n);
}

void HoverSoundSlot(int n)
{
    Hover(Library.SoundSlots, kSlotBars, n);
}
