// The Preview cache is used only while it matches its theme file exactly.

#include "PreviewCache.h"
#include "ContainerBytes.h"
#include "ThemeLists.h"
#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Builds a container whose first text holds the given name, with one 1x1 image record, so a loaded
// preview's Name tells which file was read. The rows rely on a five-letter name such as Gamma
// giving a file the size of Alpha's, and on Omega! or Epsilon giving another size.
std::string NamedTheme(const std::wstring& name)
{
    ContainerPlan plan;
    plan.Texts[0] = name;
    plan.ContentFlags = 1;
    ImageRecordPlan cursor;
    cursor.Pixels = PatternPixels(1, 1, 7);
    plan.Records = {ImageRecord(cursor)};
    return BuildContainer(plan).File;
}

// If the call fails, the zeroed data yields a zero FILETIME; nothing checks the result.
FILETIME WriteTimeOf(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// Opens with write-attribute access only; the null creation and access times leave those
// unchanged. A failed ASSERT_NE returns from this helper only, not from the test.
void SetWriteTime(const std::wstring& path, FILETIME time)
{
    HANDLE file =
        CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
}

// The file becomes a theme of that name, last written at that time.
void Replace(const std::wstring& path, const wchar_t* name, FILETIME written)
{
    // Writing the file stamps it with the current time, so the wanted time is set afterwards.
    std::string bytes = NamedTheme(name);
    WriteBytesToFile(path, bytes.data(), bytes.size());
    SetWriteTime(path, written);
}

// FILETIME counts 100-ns units, so an hour is 3600 × 10,000,000 = 36,000,000,000 units and 48
// hours take 1,728,000,000,000 off the value.
FILETIME HoursEarlier(FILETIME time, int hours)
{
    ULARGE_INTEGER value{{time.dwLowDateTime, time.dwHighDateTime}};
    value.QuadPart -= static_cast<ULONGLONG>(hours) * 36000000000ull;
    return FILETIME{value.LowPart, value.HighPart};
}

}  // namespace

// After a first load made the cache, the theme file is changed as the row
// says; the second load must show the file as it is now.
TEST(PreviewCache, IsUsedOnlyWhileItMatchesItsThemeExactly)
{
    // Apply gets the theme path and the cache path; Shown is the name the second load must report.
    struct Row {
        const char* Change;
        std::function<void(const std::wstring& theme, const std::wstring& cache)> Apply;
        const wchar_t* Shown;
    };
    // The first row proves that a cache whose stamp still matches is read instead of the theme;
    // the other rows change size, time or cache contents so that the second load must read the
    // theme.
    const Row rows[] = {
        {"nothing, but the cache rewritten with its stamp kept",
         [](auto&, const std::wstring& cache) { Replace(cache, L"Cache", WriteTimeOf(cache)); },
         L"Cache"},
        {"replaced by an older file of another size",
         [](const std::wstring& theme, auto&) {
             // Both the time and the size differ from what the cache was made from.
             Replace(theme, L"Omega!", HoursEarlier(WriteTimeOf(theme), 48));
         },
         L"Omega!"},
        {"replaced by an older file of the same size",
         [](const std::wstring& theme, auto&) {
             // Only the write time differs, so a mismatch on time alone must be caught.
             Replace(theme, L"Gamma", HoursEarlier(WriteTimeOf(theme), 48));
         },
         L"Gamma"},
        {"replaced at the same time by a file of another size",
         [](const std::wstring& theme, auto&) { Replace(theme, L"Epsilon", WriteTimeOf(theme)); },
         L"Epsilon"},
        {"cache cut short",
         [](auto&, const std::wstring& cache) {
             // The stamp is put back so that only the three-byte contents show the cache is
             // unusable.
             FILETIME stamp = WriteTimeOf(cache);
             WriteBytesToFile(cache, "TRV", 3);
             SetWriteTime(cache, stamp);
         },
         L"Alpha"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Change);
        // A new folder per row, so every row starts without a cache.
        TempFolder themes;
        std::wstring theme = WriteTestFile(themes, L"Alpha.Trivane", NamedTheme(L"Alpha"));
        wchar_t cache[MAX_PATH];
        // PreviewCachePath fills the MAX_PATH buffer with the place of this theme's cache.
        ASSERT_TRUE(PreviewCachePath(themes.Path().c_str(), theme.c_str(), cache));
        // The first load writes the cache.
        ASSERT_NE(nullptr, LoadPreviewThroughCache(themes.Path().c_str(), theme.c_str()));
        row.Apply(theme, cache);
        auto shown = LoadPreviewThroughCache(themes.Path().c_str(), theme.c_str());
        ASSERT_NE(nullptr, shown);
        EXPECT_STREQ(row.Shown, shown->Name.get());
        WIN32_FILE_ATTRIBUTE_DATA data{};
        ASSERT_TRUE(GetFileAttributesExW(theme.c_str(), GetFileExInfoStandard, &data));
        // The cache's write time must equal the stamp made from the theme's current size (low 32
        // bits) and write time, whether the second load reused the cache or rebuilt it.
        FILETIME stamp = PreviewCacheStamp(data.nFileSizeLow, data.ftLastWriteTime);
        FILETIME cacheTime = WriteTimeOf(cache);
        EXPECT_EQ(0, CompareFileTime(&stamp, &cacheTime)) << "the cache is current again";
    }
}

// The list build files a theme whose cache is current without opening the
// theme: garbage of the same size and time is still listed as a cursor theme.
TEST(PreviewCache, ACurrentCacheSparesTheListBuildItsPeek)
{
    // One folder serves both passes; each pass restores the good theme at its end.
    TempFolder themes;
    std::wstring theme = WriteTestFile(themes, L"Alpha.Trivane", NamedTheme(L"Alpha"));
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "not cached");
        if (cached) {
            // The cache is made from the good bytes before they are overwritten.
            ASSERT_NE(nullptr, LoadPreviewThroughCache(themes.Path().c_str(), theme.c_str()));
        }
        // Garbage of equal length with the old write time restored looks unchanged by size and
        // time.
        FILETIME written = WriteTimeOf(theme);
        std::string garbage(NamedTheme(L"Alpha").size(), 'x');
        WriteBytesToFile(theme, garbage.data(), garbage.size());
        SetWriteTime(theme, written);
        RefreshThemeListsFrom(themes.Path().c_str());
        // Without a cache the garbage is read and nothing is listed; with a current cache the
        // theme is listed unread.
        EXPECT_EQ(cached ? 1u : 0u, GetCursorThemeList().size());
        // Restores the good theme and its time so the next pass begins from the same file.
        WriteTestFile(themes, L"Alpha.Trivane", NamedTheme(L"Alpha"));
        SetWriteTime(theme, written);
    }
    // Refreshes from an empty path so the lists built here do not go on naming the temporary
    // folder.
    RefreshThemeListsFrom(L"");
}
