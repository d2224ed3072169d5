/*
 * Keeps three process-wide lists of theme files (cursor, effect and trail themes) and rebuilds
 * them by scanning a folder. A refresh detaches thumbnails and captions, clears all three lists,
 * then looks at each matching name. A file with a theme name goes straight into the cursor list
 * when its preview cache is current; otherwise PeekKind reads its content flags, which pick its
 * lists. The lists are function-local statics, made on first use.
 */
#include "ThemeLists.h"

#include "CTheme.h"
#include "PreviewCache.h"
#include "ScopedWin.h"
#include "ThemeFileNames.h"
#include "ThemeLocations.h"

#include <shlwapi.h>
#include <windows.h>

#include <cwchar>
#include <string>

namespace
{

ThemeList& CursorThemes()
{
    static ThemeList list;
    return list;
}

ThemeList& EffectThemes()
{
    static ThemeList list;
    return list;
}

ThemeList& TrailThemes()
{
    static ThemeList list;
    return list;
}

// A file with cursors stands only in the cursor list, whatever else it holds.
void FileByContent(const ThemeListEntry& entry, int32_t flags)
{
    // Cursors win; a file with effects and trails but no cursors appears in both the effect and
    // trail lists.
    if (flags & ThemeHasCursors) {
        CursorThemes().push_back(entry);
        return;
    }
    if (flags & ThemeHasEffects)
        EffectThemes().push_back(entry);
    if (flags & ThemeHasTrails)
        TrailThemes().push_back(entry);
}

void AddIfTheme(const wchar_t* folder, const WIN32_FIND_DATAW& found)
{
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsThemeFileName(found.cFileName))
        return;
    ThemeListEntry entry {};
    if (!MakeThemeListEntry(folder, found.cFileName, &entry))
        return;
    // Only cursor themes are cached: a current cache saves opening the file.
    uint64_t size = (static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    if (PreviewCacheIsCurrent(folder, entry.Path, size, found.ftLastWriteTime)) {
        FileByContent(entry, ThemeHasCursors);
        return;
    }
    CTheme theme;
    // A file that PeekKind cannot read is left out of every list.
    if (theme.PeekKind(entry.Path))
        FileByContent(entry, theme.ContentFlags);
}

} // namespace

ThemeList& GetCursorThemeList()
{
    return CursorThemes();
}

ThemeList& GetEffectThemeList()
{
    return EffectThemes();
}

ThemeList& GetTrailThemeList()
{
    return TrailThemes();
}

bool IsThemeFileName(const wchar_t* name)
{
    return PathHasExtension(name, kArchiveExtension) || PathHasExtension(name, kContainerExtension);
}

bool MakeThemeListEntry(const wchar_t* folder, const wchar_t* fileName, ThemeListEntry* entry)
{
    *entry = ThemeListEntry {};
    std::wstring path = std::wstring(folder) + L"\\" + fileName;
    size_t nameLength = std::wcslen(fileName);
    // Both the path and the title need room for a terminating NUL, so anything at or over the
    // limit is refused.
    if (path.size() >= kThemeListPathChars || nameLength >= kThemeListTitleChars)
        return false;
    // copy writes no NUL; the entry was zeroed above, so the path stays terminated.
    path.copy(entry->Path, path.size());
    std::wcscpy(entry->Title, fileName);
    // Each call drops one extension, so a name with two extensions loses both.
    PathRemoveExtensionW(entry->Title);
    PathRemoveExtensionW(entry->Title);
    return true;
}

void DetachThemeListObjects()
{
    for (ThemeList* list : { &CursorThemes(), &EffectThemes(), &TrailThemes() }) {
        for (ThemeListEntry& entry : *list) {
            // Only the pointers are cleared here; nothing in this code frees what they point to.
            entry.Thumbnail = nullptr;
            entry.Caption = nullptr;
        }
    }
}

void RefreshThemeListsFrom(const wchar_t* folder)
{
    RefreshThemeListsMatching(folder, L"*");
}

void RefreshThemeListsMatching(const wchar_t* folder, const wchar_t* pattern)
{
    DetachThemeListObjects();
    CursorThemes().clear();
    EffectThemes().clear();
    TrailThemes().clear();
    // A null or empty folder leaves all three lists empty.
    if (!folder || folder[0] == L'\0')
        return;
    WIN32_FIND_DATAW found;
    ScopedFindSearch search(
        FindFirstFileW((std::wstring(folder) + L"\\" + pattern).c_str(), &found));
    if (!search)
        return;
    // Every entry is examined, the first one too: it is not always ".".
    do {
        AddIfTheme(folder, found);
    } while (FindNextFileW(search.Get(), &found));
}

void RefreshThemeLists()
{
    wchar_t folder[MAX_PATH];
    GetThemesFolder(folder);
    RefreshThemeListsFrom(folder);
}
