/*
 * Derives each theme's cache path and a stamp from the theme file's size and last-write time, and
 * stores that stamp as the cache file's last-write time. LoadPreviewThroughCache checks the stamp
 * first and loads a matching cache as a container. Otherwise it loads the theme file itself and,
 * when it has cursors, writes a fresh cache. WriteCache sets the stamp only after a complete
 * write, and deletes the file when the write or the stamp fails.
 */
#include "PreviewCache.h"

#include "ScopedWin.h"
#include "ThemeContainer.h"

#include <shlwapi.h>

#include <string>
#include <vector>

namespace {

// 2000-01-01 and about 90 years on, in 100 ns units: stamps stay ordinary
// times that every file system the Themes folder lies on can keep.
constexpr uint64_t kStampBase = 125911584000000000ull;
constexpr uint64_t kStampRange = 90ull * 36525 * 864000000000ull / 100;

// Scrambles a 64-bit value with shifts, xors and multiplies, so stamps spread over the whole range
// instead of following the write time.
uint64_t Mix(uint64_t value)
{
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Joins the two halves into one 100 ns count, so times compare as plain numbers.
uint64_t TimeValue(const FILETIME& time)
{
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

bool AttributesOf(const wchar_t* path, WIN32_FILE_ATTRIBUTE_DATA* data)
{
    return GetFileAttributesExW(path, GetFileExInfoStandard, data) != 0;
}

FILETIME StampOf(const WIN32_FILE_ATTRIBUTE_DATA& theme)
{
    uint64_t size = (static_cast<uint64_t>(theme.nFileSizeHigh) << 32) | theme.nFileSizeLow;
    return PreviewCacheStamp(size, theme.ftLastWriteTime);
}

bool HasStamp(const wchar_t* cache, const FILETIME& stamp)
{
    WIN32_FILE_ATTRIBUTE_DATA cached{};
    // False also when the cache is missing or its attributes cannot be read.
    return AttributesOf(cache, &cached) && TimeValue(cached.ftLastWriteTime) == TimeValue(stamp);
}

std::unique_ptr<CTheme> LoadCurrentCache(const wchar_t* cache, const FILETIME& stamp)
{
    if (!HasStamp(cache, stamp))
        return nullptr;
    auto theme = std::make_unique<CTheme>();
    // A cache that fails to load gives null, and the caller then reads the theme file itself.
    return theme->LoadContainer(cache, 1) ? std::move(theme) : nullptr;
}

HANDLE OpenForWriting(const wchar_t* path)
{
    return CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// The Preview folder is made only when the first write finds it missing
// (a new folder, or one removed since the list was started).
HANDLE CreateCacheFile(const wchar_t* cache)
{
    HANDLE file = OpenForWriting(cache);
    // Other failures, such as access denied, are returned unchanged; only a missing folder earns a
    // retry.
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_PATH_NOT_FOUND)
        return file;
    std::wstring folder = cache;
    // The path always contains "\Preview\", so the cut stops at the Preview folder.
    // CreateDirectoryW makes that level alone, so the Themes folder must already exist.
    folder.resize(folder.find_last_of(L'\\'));
    CreateDirectoryW(folder.c_str(), nullptr);
    return OpenForWriting(cache);
}

// A plain write: the stamp is set last, so a cache cut short keeps the time
// of its writing and is never taken for current.
void WriteCache(const CTheme& theme, const wchar_t* cache, const FILETIME& stamp)
{
    std::vector<uint8_t> bytes;
    if (!BuildContainerFile(theme, 0, &bytes))
        return;
    ScopedFile file(CreateCacheFile(cache));
    if (!file)
        return;
    DWORD written = 0;
    bool whole =
        WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    if (whole && SetFileTime(file.Get(), nullptr, nullptr, &stamp))
        return;
    // The handle was opened with no sharing, so it is closed before the delete.
    file.Reset();
    DeleteFileW(cache);
}

}  // namespace

bool PreviewCachePath(const wchar_t* themesFolder, const wchar_t* path, wchar_t* buffer)
{
    buffer[0] = L'\0';
    if (!themesFolder || !path || themesFolder[0] == L'\0')
        return false;
    const std::wstring cache =
        std::wstring(themesFolder) + L"\\Preview\\" + PathFindFileNameW(path);
    // A cache path of 260 characters would leave no room for its NUL in a MAX_PATH buffer.
    if (cache.size() >= MAX_PATH)
        return false;
    cache.copy(buffer, cache.size());
    buffer[cache.size()] = L'\0';
    return true;
}

FILETIME PreviewCacheStamp(uint64_t themeSize, FILETIME themeWritten)
{
    // The size is mixed, xored with the time and mixed again. The remainder by kStampRange, added
    // to kStampBase, keeps every stamp within the range.
    uint64_t stamp = kStampBase + Mix(TimeValue(themeWritten) ^ Mix(themeSize)) % kStampRange;
    return FILETIME{static_cast<DWORD>(stamp), static_cast<DWORD>(stamp >> 32)};
}

bool PreviewCacheIsCurrent(const wchar_t* themesFolder, const wchar_t* path, uint64_t themeSize,
                           FILETIME themeWritten)
{
    wchar_t cache[MAX_PATH];
    return PreviewCachePath(themesFolder, path, cache) &&
           HasStamp(cache, PreviewCacheStamp(themeSize, themeWritten));
}

std::unique_ptr<CTheme> LoadPreviewThroughCache(const wchar_t* themesFolder, const wchar_t* path)
{
    WIN32_FILE_ATTRIBUTE_DATA theme{};
    wchar_t cache[MAX_PATH];
    const bool cacheFits =
        PreviewCachePath(themesFolder, path, cache) && AttributesOf(path, &theme);
    // The zero stamp is never used, because every use is guarded by cacheFits.
    const FILETIME stamp = cacheFits ? StampOf(theme) : FILETIME{};
    if (cacheFits) {
        if (auto cached = LoadCurrentCache(cache, stamp))
            return cached;
    }
    auto loaded = std::make_unique<CTheme>();
    if (!loaded->Load(path, 1))
        return nullptr;
    // A theme without cursors is returned uncached, so it is loaded from its file every time.
    if (cacheFits && (loaded->ContentFlags & ThemeHasCursors))
        WriteCache(*loaded, cache, stamp);
    return loaded;
}
