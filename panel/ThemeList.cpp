// The themes page's list: row 0 for no theme, then one row per installed
// cursor theme with its preview (read through the Preview cache), name,
// author and version.

#include "LibraryLayout.h"
#include "LibraryLists.h"
#include "LibraryLoads.h"
#include "LibraryRows.h"
#include "ListSelection.h"
#include "PreviewCache.h"

#include <shlwapi.h>

#include <string>

namespace {

constexpr int kRowHeight = 62;
constexpr int kRowWidth = 443;
constexpr int kRowIdBase = 300;
constexpr int kTextX = 80;
constexpr int kTextY = 7;
constexpr int kAuthorY = 26;
constexpr int kVersionGap = 20;
constexpr int kVersionDrop = 4;
constexpr int kTextEndGap = 16;
constexpr int kCurrentNameChars = 1024;
constexpr int kUiAuthorBy = 37;
constexpr wchar_t kGroup[] = L"grpThemes";

void AddThemeTexts(LMObj* row, LibraryEntry& entry)
{
    entry.NameText = MakeRowText(row, kTextX, kTextY, entry.DisplayName, PanelSizes.RowSize);
    const int nameRight = kTextX + (entry.NameText ? entry.NameText->VisibleWidth : 0);
    entry.TextEnd = nameRight + kTextEndGap;
    const int small = PanelSizes.SmallSize;
    if (entry.Author[0]) {
        const std::wstring byline = std::wstring(UiText(kUiAuthorBy)) + L" " + entry.Author;
        MakeListLabel(row, kTextX, kAuthorY, byline.c_str(), small, kListDetailColor, 0, nullptr);
    }
    if (entry.Version[0]) {
        const std::wstring version = std::wstring(L"v.") + entry.Version;
        LMObj* label = MakeListLabel(row, nameRight + kVersionGap, kTextY + kVersionDrop,
                                     version.c_str(), small, kListDetailColor, 0, nullptr);
        if (label)
            entry.TextEnd = label->VisibleX + label->VisibleWidth + kTextEndGap;
    }
}

void AddThemeRow(LMObj* container, int n, LibraryEntry& entry, const CTheme* theme)
{
    CQVObj* row = MakeListRow(container, kRowHeight * n, kRowWidth, kRowHeight, kRowIdBase + n,
                              CQVHoverListRow, kGroup);
    if (!row)
        return;
    const CThemeCursor* cursor = theme && (entry.ContentFlags & ThemeHasCursors)
                                     ? theme->FindCursor(0, kCursorStateNormal, kThemeCursorGroup)
                                     : nullptr;
    if (HasPicture(cursor)) {
        entry.Preview =
            AddRowPreview(row, *cursor->Animation, kThemePreviewBoxHeight, PreviewLook::Shadowed);
    }
    AddThemeTexts(row, entry);
}

void AddNoThemeRow(LMObj* container)
{
    CQVObj* row =
        MakeListRow(container, 0, kRowWidth, kRowHeight, kRowIdBase, CQVHoverListRow, kGroup);
    if (row)
        MakeRowText(row, kTextX, kTextY, UiText(kUiNoTheme), PanelSizes.RowSize);
}

// One record and row per listed file whose path fits; the row whose theme
// has the current theme's name, or -1.
int AddLibraryRows(LMObj* container, const wchar_t* currentName)
{
    int named = -1;
    for (const ThemeListEntry& listed : GetCursorThemeList()) {
        LibraryEntry entry;
        if (!StartLibraryEntry(listed, ThemeHasCursors, &entry))
            continue;
        // A theme that does not load keeps its list title.
        std::unique_ptr<CTheme> theme =
            LoadListedTheme(entry.Path, [&] { return LoadPreviewThroughCache(PanelThemesFolder, entry.Path); });
        if (theme)
            TakeThemeTexts(*theme, &entry);
        const int n = static_cast<int>(Library.Themes.size()) + 1;
        AddThemeRow(container, n, entry, theme.get());
        if (currentName[0] && lstrcmpiW(currentName, entry.DisplayName) == 0)
            named = n;
        Library.Themes.push_back(std::move(entry));
    }
    return named;
}

// The current theme's row: the applied file where it is still listed, else
// the row of the current theme's name; an applied file that is gone leaves
// the strip (-1), and no theme chosen (0) stays.
int AppliedRowAfter(const ListRowsBefore& before, int applied, int named)
{
    const int kept =
        RowOfSameFile(applied, 1, before.Files, ListFiles(LibraryListKind::Themes), -1);
    if (applied >= 1 && kept >= 1)
        return kept;
    return named >= 0 ? named : kept;
}

}  // namespace

void BuildThemeList()
{
    PanelList& list = Library.ThemeList;
    const ListRowsBefore before = RowsBefore(LibraryListKind::Themes);
    ClearListRows(list);
    Library.Themes.clear();
    if (!list.Container)
        return;
    AddNoThemeRow(list.Container);
    wchar_t currentName[kCurrentNameChars] = {};
    if (PanelCurrentTheme)
        PanelCurrentTheme->GetDisplayName(currentName, kCurrentNameChars);
    const int named = AddLibraryRows(list.Container, currentName);

    const int rows = static_cast<int>(Library.Themes.size()) + 1;
    FitListContainer(list, rows * kRowHeight + kBarDrop);
    list.RowStep = ListRowStep(list, static_cast<int>(Library.Themes.size()));
    if (list.HoverBar)
        list.HoverBar->OnTop();
    if (list.SelectionBar)
        list.SelectionBar->OnTop();
    // Rows are found again by their files, not their numbers: a theme added
    // or removed moves the rows after it.
    Library.AppliedThemeRow = AppliedRowAfter(before, Library.AppliedThemeRow, named);
    KeepThemeRowsByFile(before, Library.AppliedThemeRow == -1 ? 0 : Library.AppliedThemeRow);
}
