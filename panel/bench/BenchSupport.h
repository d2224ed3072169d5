#pragma once
// What the panel's and the settings page's benchmarks share: medians of
// timed runs, a plain file write (the floor of writing a cache), and a
// Themes folder of many small cursor themes.

#include <functional>
#include <string>
#include <vector>

double NowMs();
// The median time of runs calls of work, each after an untimed prepare;
// exits the program when a run fails.
double MedianMs(int runs, const std::function<void()>& prepare, const std::function<bool()>& work);
double MedianMs(int runs, const std::function<bool()>& work);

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
    // The bytes of the cache of the first theme, as a plain write would put them.
    std::vector<uint8_t> FirstCacheBytes() const;

private:
    std::wstring path_;
    std::vector<std::wstring> themes_;
};

// One preview load of the theme file; the anchor both benchmarks measure
// against.
bool PreviewLoad(const std::wstring& path);

// "yes" or "no".
const char* Met(bool met);
