#pragma once
// What the benchmarks share: medians of timed runs, a plain file write (the
// floor of writing a cache), and a Themes folder of many small cursor themes.

#include <functional>
#include <string>
#include <vector>

double NowMs();
// The median time of runs calls of work, each after an untimed prepare;
// exits the program when a run fails.
double MedianMs(int runs, const std::function<void()>& prepare, const std::function<bool()>& work);
double MedianMs(int runs, const std::function<bool()>& work);
// The medians of a work and its anchor timed in turn in every run, each
// after the prepare, so a busy machine slows both alike.
struct PairedMs {
    double Work = 0;
    double Anchor = 0;
};
PairedMs PairedMedianMs(int runs, const std::function<void()>& prepare,
                        const std::function<bool()>& work, const std::function<bool()>& anchor);

// Writes the bytes to path in one call, no temporary file, no flush.
bool PlainWrite(const std::wstring& path, const std::vector<uint8_t>& bytes);

// A folder under the temporary path with a "Preview" folder in it, holding
// count compressed cursor themes ("Bench 1.Trivane" ...): 15 cursors of 8
// soft 32 x 32 frames with a name, an author and a version. Removed with
// everything in it.
class BenchThemesFolder {
public:
    BenchThemesFolder(const wchar_t* name, int count);
    ~BenchThemesFolder();
    BenchThemesFolder(const BenchThemesFolder&) = delete;
    BenchThemesFolder& operator=(const BenchThemesFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    const std::vector<std::wstring>& Themes() const { return themes_; }
    // Deletes every cache in the Preview folder.
    void ClearPreviewCache() const;
    // One preview load of every theme, in order.
    bool PreviewLoadAll() const;
    // The same, each followed by a plain write of its cache.
    bool PreviewLoadAndWriteAll() const;

private:
    std::wstring CachePath(const std::wstring& theme) const;

    std::wstring path_;
    std::vector<std::wstring> themes_;
    std::vector<std::vector<uint8_t>> cacheBytes_;
};

// Times the list made from the folder (build) against the anchors over
// runs: with no cache against a preview load and a plain cache write of
// every theme, then with the cache current against a preview load of every
// theme; prints the figures per theme and the panel list's goals (cached at
// most 1 ms and 1.5x a preview load, first within 2x its anchor).
void MeasureAndPrint(const BenchThemesFolder& folder, int runs, const char* list, const char* first,
                     const std::function<bool()>& build);
