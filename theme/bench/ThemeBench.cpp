// Save and load times of a large theme, stored and compressed, next to raw
// zlib on the same body; then what a preview load costs for a small and a
// large theme. Usage: theme_bench [runs]

#include "BenchSupport.h"
#include "CTheme.h"
#include "LMToolkit.h"
#include "PreviewCache.h"
#include "ThemeContainer.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The large theme's cursors have 24 frames of 64 × 64 pixels, so each strip is 24 × 64 × 64 × 4 =
// 393,216 bytes. Each sound slot holds 50 KiB.
constexpr int kFrames = 24;
constexpr int kFrameSize = 64;
constexpr int kSoundBytes = 50 * 1024;

// Soft, partly transparent frames: a blurred disc that moves and changes
// colour from frame to frame, with a little deterministic grain.
std::unique_ptr<LMBitmap> MakeStrip(int seed)
{
    auto bitmap = std::make_unique<LMBitmap>(kFrames * kFrameSize, kFrameSize, LMBitmapHasAlpha);
    // The grain is a deterministic linear congruential sequence seeded from seed, so every run
    // builds the same pixels. grain >> 29 keeps its top 3 bits, which adds 0 to 7 to alpha.
    uint32_t grain = 0x9E3779B9u * static_cast<uint32_t>(seed + 1);
    for (int y = 0; y < kFrameSize; ++y) {
        uint32_t* row = bitmap->Row(y);
        for (int x = 0; x < bitmap->Width; ++x) {
            int frame = x / kFrameSize;
            // The disc centre steps 2 pixels right per frame and repeats every 8 frames (x from 24
            // to 38). Its row steps by 2 with (frame + seed) % 5 (rows 32 to 40). Alpha falls by 9
            // per pixel, so the disc fades out near 28 pixels.
            double dx = x % kFrameSize - (24 + frame % 8 * 2);
            double dy = y - (32 + (frame + seed) % 5 * 2);
            double distance = std::sqrt(dx * dx + dy * dy);
            grain = grain * 1664525u + 1013904223u;
            int alpha = std::clamp(static_cast<int>(255 - distance * 9) + int(grain >> 29), 0, 255);
            // The colour channels are not scaled by alpha: blue follows seed and frame, green
            // follows the row, and red follows the column and seed.
            auto blue = static_cast<uint32_t>((seed * 37 + frame * 9) & 0xFF);
            auto green = static_cast<uint32_t>((128 + y * 2) & 0xFF);
            auto red = static_cast<uint32_t>((x * 3 + seed) & 0xFF);
            row[x] = blue | (green << 8) | (red << 16) | (static_cast<uint32_t>(alpha) << 24);
        }
    }
    return bitmap;
}

void BuildLargeTheme(CTheme* theme)
{
    theme->Name = DuplicateText(L"Benchmark");
    // Every cursor role gets states 1 and 2, and each gets its own strip seed, role * 2 + state.
    for (int role = 0; role < kCursorRoleCount; ++role) {
        for (int state = 1; state <= 2; ++state) {
            auto cursor = std::make_unique<CThemeCursor>();
            cursor->Role = role;
            cursor->State = state;
            cursor->Group = kThemeCursorGroup;
            cursor->Frames = kFrames;
            cursor->Interval = 40;
            cursor->Loop = 1;
            cursor->SetUpAnimation(
                MakeStrip(role * 2 + state), L"bench", LMFrameInterruptible, false);
            theme->AddCursor(std::move(cursor));
        }
    }
    for (int slot = 0; slot < kMouseEventCount; ++slot) {
        // Each mouse event slot gets 50 KiB of an 8-bit sine wave around 128 with amplitude 100
        // (values 28 to 228). Its frequency rises with the slot.
        std::vector<uint8_t> wave(kSoundBytes);
        for (int i = 0; i < kSoundBytes; ++i)
            wave[i] = static_cast<uint8_t>(128 + 100 * std::sin(i * (0.05 + slot * 0.01)));
        theme->Sounds[slot] = std::make_unique<CThemeSound>();
        theme->Sounds[slot]->Assign(wave.data(), kSoundBytes);
    }
}

std::wstring TempPath(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

constexpr int kPreviewFrames = 4;
constexpr int kPreviewSide = 32;

// Cursors of 4 frames of 32 x 32 (16 KiB each) until the body holds about
// `bodyBytes`; a list only ever previews the first.
void BuildPreviewTheme(CTheme* theme, size_t bodyBytes)
{
    // Each cursor is 4 × 32 × 32 × 4 = 16,384 bytes, and the loop adds cursors while i × 16,384 is
    // below bodyBytes. 50 KiB (51,200 bytes) gives 4 cursors and 5 MiB gives exactly 320. Roles
    // cycle through kCursorRoleCount, all in state 1.
    size_t cursorBytes = kPreviewFrames * kPreviewSide * kPreviewSide * 4;
    for (size_t i = 0; i * cursorBytes < bodyBytes; ++i) {
        auto cursor = std::make_unique<CThemeCursor>();
        cursor->Role = static_cast<int32_t>(i % kCursorRoleCount);
        cursor->State = 1;
        cursor->Group = kThemeCursorGroup;
        cursor->Frames = kPreviewFrames;
        auto strip = MakeStrip(static_cast<int>(i));
        auto frames = std::make_unique<LMBitmap>(
            kPreviewFrames * kPreviewSide, kPreviewSide, LMBitmapHasAlpha);
        // Each of the 32 rows copies the first 128 pixels (512 bytes) of the same row of the
        // 64-pixel-high strip. The 4 frames therefore take the strip's top-left 128 × 32 pixels,
        // which span its first two frames.
        for (int y = 0; y < kPreviewSide; ++y)
            std::memcpy(frames->Row(y), strip->Row(y), kPreviewFrames * kPreviewSide * 4);
        cursor->SetUpAnimation(std::move(frames), L"preview", LMFrameInterruptible, false);
        theme->AddCursor(std::move(cursor));
    }
}

struct PreviewFigures {
    size_t FileBytes[2];
    double Ms[2]; // stored, compressed
};

PreviewFigures TimePreviews(size_t bodyBytes, int runs)
{
    CTheme theme;
    BuildPreviewTheme(&theme, bodyBytes);
    PreviewFigures figures {};
    std::wstring path = TempPath(L"trivane-bench-preview.trivane");
    // Both forms are saved to the same path in turn, stored (0) and then compressed (1), and the
    // flag also picks the figures' slot.
    for (int compress : { 0, 1 }) {
        if (theme.Save(path.c_str(), compress) != 1)
            std::exit(1);
        WIN32_FILE_ATTRIBUTE_DATA data {};
        GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
        figures.FileBytes[compress] = data.nFileSizeLow;
        // A run counts only if the preview load returns 1 and leaves exactly one cursor; otherwise
        // MedianMs exits.
        figures.Ms[compress] = MedianMs(runs, [&] {
            CTheme previewed;
            return previewed.Load(path.c_str(), 1) == 1 && previewed.CursorCount() == 1;
        });
    }
    DeleteFileW(path.c_str());
    return figures;
}

void PrintPreviews(int runs)
{
    PreviewFigures small = TimePreviews(50 * 1024, runs);
    PreviewFigures large = TimePreviews(5 * 1024 * 1024, runs);
    const char* forms[] = { "stored    ", "compressed" };
    bool met = true;
    for (int i = 0; i < 2; ++i) {
        // The goal holds when the 5 MiB theme's preview takes at most 1.5 times as long as the 50
        // KiB one's, in both forms. For example, 0.20 ms against 0.28 ms gives 1.40x and passes.
        double ratio = large.Ms[i] / small.Ms[i];
        met = met && ratio <= 1.5;
        std::printf("preview %s  %7zu bytes %6.3f ms, %7zu bytes %6.3f ms: %.2fx\n", forms[i],
            small.FileBytes[i], small.Ms[i], large.FileBytes[i], large.Ms[i], ratio);
    }
    std::printf("the 5 MB preview within 1.5x of the 50 KB one: %s\n", met ? "yes" : "no");
}

// The Preview cache of the panel's list and the settings page's strip: a
// cached theme against one preview load of it, and a first read (preview
// load and cache written) against a preview load plus a plain write.
void PrintPreviewCache(size_t bodyBytes, const char* label, int runs)
{
    std::wstring folder = TempPath(L"trivane-bench-themes");
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\Preview").c_str(), nullptr);
    std::wstring path = folder + L"\\Cached.trivane";
    // The cache path mirrors the theme's file name under Preview, as BenchThemesFolder::CachePath
    // does.
    std::wstring cache = folder + L"\\Preview\\Cached.trivane";
    CTheme theme;
    BuildPreviewTheme(&theme, bodyBytes);
    if (theme.Save(path.c_str(), 1) != 1)
        std::exit(1);
    CTheme previewed;
    std::vector<uint8_t> cacheBytes;
    // The cache bytes come from a preview load built into a container with flag 0, so the floor's
    // timed call writes the same kind of bytes without building them.
    if (previewed.Load(path.c_str(), 1) != 1 || !BuildContainerFile(previewed, 0, &cacheBytes))
        std::exit(1);
    double preview = MedianMs(runs, [&] { return CTheme().Load(path.c_str(), 1) == 1; });
    double floor = MedianMs(runs, [&] {
        return CTheme().Load(path.c_str(), 1) == 1 && PlainWrite(cache, cacheBytes);
    });
    // The delete sits inside the timed call, so each first-read figure includes removing the
    // previous run's cache.
    double first = MedianMs(runs, [&] {
        DeleteFileW(cache.c_str());
        return LoadPreviewThroughCache(folder.c_str(), path.c_str()) != nullptr;
    });
    // These runs are timed after the first reads, so each call finds the Preview file as the last
    // of those runs left it.
    double cached = MedianMs(
        runs, [&] { return LoadPreviewThroughCache(folder.c_str(), path.c_str()) != nullptr; });
    std::printf("cache %s: cached %6.3f ms = %.2fx a preview load (%6.3f ms); first %6.3f ms = "
                "%.2fx a preview load and a plain write\n",
        label, cached, cached / preview, preview, first, first / floor);
    std::printf("  goals: cached within 1.5x a preview load: %s; first within 2x: %s\n",
        cached <= 1.5 * preview ? "yes" : "no", first <= 2 * floor ? "yes" : "no");
    DeleteFileW(cache.c_str());
    DeleteFileW(path.c_str());
    RemoveDirectoryW((folder + L"\\Preview").c_str());
    RemoveDirectoryW(folder.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    // With no argument there are 5 runs. atoi returns 0 for text that is not a number, and max
    // lifts that, or any negative count, to 1.
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    LMInitialize(GetModuleHandleW(nullptr), L"TrivaneThemeBench", 0);
    CTheme theme;
    BuildLargeTheme(&theme);
    ThemeFileHeader header {};
    std::vector<uint8_t> body;
    if (!BuildThemeFile(theme, &header, &body))
        return 1;
    // compressBound gives the worst-case size, so packed can hold any compress2 output of the
    // body.
    uLongf packedSize = compressBound(static_cast<uLong>(body.size()));
    std::vector<uint8_t> packed(packedSize);
    std::vector<uint8_t> unpacked(body.size());

    std::wstring stored = TempPath(L"trivane-bench-stored.trivane");
    std::wstring compressed = TempPath(L"trivane-bench-compressed.trivane");
    double saveStored = MedianMs(runs, [&] { return theme.Save(stored.c_str(), 0) == 1; });
    double saveCompressed = MedianMs(runs, [&] { return theme.Save(compressed.c_str(), 1) == 1; });
    double loadStored = MedianMs(runs, [&] { return CTheme().Load(stored.c_str(), 0) == 1; });
    double loadCompressed
        = MedianMs(runs, [&] { return CTheme().Load(compressed.c_str(), 0) == 1; });
    double rawCompress = MedianMs(runs, [&] {
        // compress2 overwrites packedSize with the real length, so it is reset every run. After
        // the loop it holds the compressed length that the uncompress runs and the printout use,
        // so this timing must come first.
        packedSize = compressBound(static_cast<uLong>(body.size()));
        return compress2(
                   packed.data(), &packedSize, body.data(), static_cast<uLong>(body.size()), 9)
            == Z_OK;
    });
    // A loader must put the body into fresh memory, so the raw figure the
    // loads are held against allocates its output too.
    double rawUncompress = MedianMs(runs, [&] {
        std::unique_ptr<uint8_t[]> fresh(new uint8_t[body.size()]);
        uLongf length = static_cast<uLongf>(body.size());
        return uncompress(fresh.get(), &length, packed.data(), packedSize) == Z_OK
            && length == body.size();
    });
    // The same uncompress into one buffer reused across runs, printed beside the fresh-memory
    // figure.
    double rawUncompressWarm = MedianMs(runs, [&] {
        uLongf length = static_cast<uLongf>(unpacked.size());
        return uncompress(unpacked.data(), &length, packed.data(), packedSize) == Z_OK
            && length == body.size();
    });
    // Parses the body already in memory with the header from BuildThemeFile, so no file read or
    // decompression is timed.
    double parseBody = MedianMs(runs, [&] {
        CTheme parsed;
        return ParseThemeBody(&parsed, header, body.data(), body.size(), 0) == 1;
    });
    DeleteFileW(stored.c_str());
    DeleteFileW(compressed.c_str());

    std::printf("theme: 40 cursors of %d frames %dx%d, 9 sounds of %d bytes\n", kFrames, kFrameSize,
        kFrameSize, kSoundBytes);
    std::printf("body %zu bytes, compressed %lu bytes; median of %d runs\n", body.size(),
        static_cast<unsigned long>(packedSize), runs);
    std::printf(
        "save stored      %8.1f ms  (%.2fx raw compress2)\n", saveStored, saveStored / rawCompress);
    std::printf("save compressed  %8.1f ms  (%.2fx raw compress2)\n", saveCompressed,
        saveCompressed / rawCompress);
    std::printf("load stored      %8.1f ms  (%.2fx raw uncompress)\n", loadStored,
        loadStored / rawUncompress);
    std::printf("load compressed  %8.1f ms  (%.2fx raw uncompress)\n", loadCompressed,
        loadCompressed / rawUncompress);
    std::printf("raw compress2(9) %8.1f ms\n", rawCompress);
    std::printf("raw uncompress   %8.1f ms  (into new memory; %.1f ms into reused memory)\n",
        rawUncompress, rawUncompressWarm);
    std::printf("parse of a body in memory %.1f ms (bitmaps made and filled)\n", parseBody);
    // Both loads, stored and compressed, are held against the fresh-memory uncompress, not the
    // warm one.
    bool met = loadStored <= 1.5 * rawUncompress && loadCompressed <= 1.5 * rawUncompress;
    std::printf("each load within 1.5x of raw uncompress: %s\n", met ? "yes" : "no");
    // The preview timings use 40 times as many runs as the large-theme ones: 200 for the default
    // of 5.
    PrintPreviews(runs * 40);
    PrintPreviewCache(50 * 1024, "of a 50 KB theme", runs * 40);
    PrintPreviewCache(5 * 1024 * 1024, "of a 5 MB theme ", runs * 40);
    return 0;
}
