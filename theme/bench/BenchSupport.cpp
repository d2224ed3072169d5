/*
 * Builds and times the benchmark Themes folder: a temporary folder of saved cursor themes and a
 * Preview subfolder for their caches, with each theme's cache bytes made once and held in memory.
 * MedianMs and PairedMedianMs time work after untimed prepare steps and exit the process on any
 * failed run. MeasureAndPrint runs a folder through two paired passes, one with every cache
 * deleted before each run and one with the caches left in place, and prints per-theme figures
 * against the folder's anchors. The folder must outlive the measurements, since its destructor
 * deletes what it made.
 */
#include "BenchSupport.h"

#include "CTheme.h"
#include "ThemeContainer.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kCursors = 15;
constexpr int kFrames = 8;
constexpr int kSide = 32;

// A soft disc that moves from frame to frame, premultiplied.
std::unique_ptr<LMBitmap> MakeFrames(int seed)
{
    // Frames sit side by side in one strip 8 × 32 = 256 pixels wide. The disc centre moves one
    // pixel right per frame (x = 12 + frame) and sits at row 14 + seed % 4. Alpha falls by 22 per
    // pixel of distance, so it reaches 0 at about 11.6 pixels.
    auto bitmap = std::make_unique<LMBitmap>(kFrames * kSide, kSide, LMBitmapHasAlpha);
    for (int y = 0; y < kSide; ++y) {
        uint32_t* row = bitmap->Row(y);
        for (int x = 0; x < bitmap->Width; ++x) {
            const int frame = x / kSide;
            const double dx = x % kSide - (12 + frame);
            const double dy = y - (14 + seed % 4);
            const int alpha = std::clamp(static_cast<int>(255 - std::hypot(dx, dy) * 22), 0, 255);
            // Blue and green both get the frame's colour scaled by alpha, and red stays 0. With
            // seed 1, frame 0 has colour 31: at the centre alpha is 255 and the level is 31; 5
            // pixels away alpha is 255 − 110 = 145 and the level is 145 × 31 / 255 = 17.
            const auto level =
                static_cast<uint32_t>(alpha * ((seed * 31 + frame * 7) & 0xFF) / 255);
            row[x] = level | (level << 8) | (static_cast<uint32_t>(alpha) << 24);
        }
    }
    return bitmap;
}

void BuildTheme(CTheme* theme, int n)
{
    theme->Name = DuplicateText((L"Bench " + std::to_wstring(n)).c_str());
    theme->Author = DuplicateText(L"Trivane");
    theme->Version = DuplicateText(L"1.0");
    // The cursors take roles 0 to 14 in the normal state, and seeding with role + n makes each
    // theme's strips differ from the other themes'.
    for (int role = 0; role < kCursors; ++role) {
        auto cursor = std::make_unique<CThemeCursor>();
        cursor->Role = role;
        cursor->State = kCursorStateNormal;
        cursor->Group = kThemeCursorGroup;
        cursor->Frames = kFrames;
        cursor->Interval = 50;
        cursor->Loop = 1;
        cursor->SetUpAnimation(MakeFrames(role + n), L"bench", LMFrameInterruptible, false);
        theme->AddCursor(std::move(cursor));
    }
}

std::wstring PreviewFolder(const std::wstring& folder)
{
    return folder + L"\\Preview";
}

}  // namespace

double NowMs()
{
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    // Ticks times 1000 over ticks per second gives milliseconds; only the difference between two
    // calls is used.
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double MedianMs(int runs, const std::function<void()>& prepare, const std::function<bool()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const double start = NowMs();
        if (!work()) {
            std::fprintf(stderr, "a run failed\n");
            std::exit(1);
        }
        times.push_back(NowMs() - start);
    }
    std::sort(times.begin(), times.end());
    // The median is the element at size / 2 after sorting. With 5 runs that is the third value;
    // with 4 runs it is also the third, the higher of the two middle values.
    return times[times.size() / 2];
}

double MedianMs(int runs, const std::function<bool()>& work)
{
    return MedianMs(
        runs, [] {}, work);
}

PairedMs PairedMedianMs(int runs, const std::function<void()>& prepare,
                        const std::function<bool()>& work, const std::function<bool()>& anchor)
{
    std::vector<double> works;
    std::vector<double> anchors;
    // Each run times work and then anchor, each as a one-run MedianMs after its own prepare, so
    // both see the same machine load. The two medians are taken separately and may come from
    // different runs.
    for (int i = 0; i < runs; ++i) {
        works.push_back(MedianMs(1, prepare, work));
        anchors.push_back(MedianMs(1, prepare, anchor));
    }
    std::sort(works.begin(), works.end());
    std::sort(anchors.begin(), anchors.end());
    return {works[works.size() / 2], anchors[anchors.size() / 2]};
}

bool PlainWrite(const std::wstring& path, const std::vector<uint8_t>& bytes)
{
    // CREATE_ALWAYS replaces any file at path, and share mode 0 keeps other handles out during the
    // write.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    CloseHandle(file);
    return whole;
}

BenchThemesFolder::BenchThemesFolder(const wchar_t* name, int count)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps the folders of benchmarks running at once apart. GetTempPathW's result
    // ends in a backslash, so the name follows it directly.
    path_ = std::wstring(temp) + name + L"-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
    CreateDirectoryW(PreviewFolder(path_).c_str(), nullptr);
    for (int n = 1; n <= count; ++n) {
        CTheme theme;
        BuildTheme(&theme, n);
        // The path is pushed before Save, so themes_.back() names the file being made. themes_ and
        // cacheBytes_ grow together and stay index-aligned.
        themes_.push_back(path_ + L"\\Bench " + std::to_wstring(n) + L".Trivane");
        CTheme previewed;
        std::vector<uint8_t> bytes;
        // Each theme is saved compressed, read back with a preview load, and turned into container
        // bytes with flag 0. PreviewLoadAndWriteAll writes these stored bytes, so its anchor never
        // pays for building them; any failure exits.
        if (theme.Save(themes_.back().c_str(), 1) != 1 ||
            previewed.Load(themes_.back().c_str(), 1) != 1 ||
            !BuildContainerFile(previewed, 0, &bytes)) {
            std::fprintf(stderr, "a theme could not be saved\n");
            std::exit(1);
        }
        cacheBytes_.push_back(std::move(bytes));
    }
}

BenchThemesFolder::~BenchThemesFolder()
{
    // Files go first because RemoveDirectoryW removes only empty folders: the Preview folder must
    // be emptied before it is removed, and it must go before the outer folder.
    ClearPreviewCache();
    for (const std::wstring& theme : themes_)
        DeleteFileW(theme.c_str());
    RemoveDirectoryW(PreviewFolder(path_).c_str());
    RemoveDirectoryW(path_.c_str());
}

std::wstring BenchThemesFolder::CachePath(const std::wstring& theme) const
{
    // The substring from the last backslash keeps that backslash and the file name, so …\Bench
    // 3.Trivane maps to …\Preview\Bench 3.Trivane.
    return PreviewFolder(path_) + theme.substr(theme.rfind(L'\\'));
}

void BenchThemesFolder::ClearPreviewCache() const
{
    for (const std::wstring& theme : themes_)
        DeleteFileW(CachePath(theme).c_str());
}

bool BenchThemesFolder::PreviewLoadAll() const
{
    for (const std::wstring& theme : themes_) {
        CTheme previewed;
        if (previewed.Load(theme.c_str(), 1) != 1)
            return false;
    }
    return true;
}

bool BenchThemesFolder::PreviewLoadAndWriteAll() const
{
    for (size_t i = 0; i < themes_.size(); ++i) {
        CTheme previewed;
        if (previewed.Load(themes_[i].c_str(), 1) != 1 ||
            !PlainWrite(CachePath(themes_[i]), cacheBytes_[i]))
            return false;
    }
    return true;
}

namespace {

const char* Met(bool met)
{
    return met ? "yes" : "no";
}

}  // namespace

void MeasureAndPrint(const BenchThemesFolder& folder, int runs, const char* list, const char* first,
                     const std::function<bool()>& build)
{
    // In the fresh pass every run deletes all caches before build and again before the anchor, so
    // build meets no cache and the anchor pays for writing every one.
    const PairedMs fresh = PairedMedianMs(
        runs, [&] { folder.ClearPreviewCache(); }, build,
        [&] { return folder.PreviewLoadAndWriteAll(); });
    // The anchor's caches carry no stamp: made again, current.
    folder.ClearPreviewCache();
    // One untimed build after clearing leaves whatever caches build keeps. The cached pass that
    // follows has no prepare step, so each run meets those caches.
    build();
    const PairedMs cached = PairedMedianMs(
        runs, [] {}, build, [&] { return folder.PreviewLoadAll(); });
    const double themes = static_cast<double>(folder.Themes().size());
    // Totals are split per theme: a cached pass of 12 ms over 20 themes is 0.6 ms each, and
    // against a 0.5 ms preview load that prints 1.20x.
    const double perTheme = cached.Work / themes;
    const double preview = cached.Anchor / themes;
    const double firstPerTheme = fresh.Work / themes;
    const double previewAndWrite = fresh.Anchor / themes;
    std::printf("%s of %zu themes (15 cursors of 8 frames 32x32); median of %d runs\n", list,
                folder.Themes().size(), runs);
    std::printf("preview load %.3f ms; preview load and a plain write of its cache %.3f ms\n",
                preview, previewAndWrite);
    std::printf("cached theme: %.3f ms per theme = %.2fx a preview load\n", perTheme,
                perTheme / preview);
    std::printf("%s: %.3f ms per theme = %.2fx a preview load and a plain write\n", first,
                firstPerTheme, firstPerTheme / previewAndWrite);
    std::printf("goals: cached at most 1 ms: %s; at most 1.5x a preview load: %s; "
                "%s within 2x: %s\n",
                Met(perTheme <= 1.0), Met(perTheme <= 1.5 * preview), first,
                Met(firstPerTheme <= 2 * previewAndWrite));
}
