// The run command's generator: draws the default theme and saves it into the
// Themes folder and as the current theme, so that the engine starts with it;
// adds an effect theme and a trail theme to the Themes folder and two short
// sounds to the Sounds folder, so that the control panel's pages show some.
// The package's Samples folder is made by the same drawing.

#include "CTheme.h"
#include "DefaultTheme.h"
#include "SampleLibrary.h"
#include "ThemeLocations.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void PrintSaved(const std::wstring& path)
{
    wprintf(L"Saved %ls\n", path.c_str());
}

// The sample themes and sounds into themes and sounds; the default theme
// also as current when a path is given.
bool SaveSamples(const std::wstring& themes, const std::wstring& sounds, const wchar_t* current)
{
    if (!WriteSampleLibrary(themes, sounds, PrintSaved)) {
        fwprintf(stderr, L"Could not write the samples into %ls and %ls\n", themes.c_str(),
                 sounds.c_str());
        return false;
    }
    if (current && MakeDefaultTheme()->Save(current, 1) != 1) {
        fwprintf(stderr, L"Could not write %ls\n", current);
        return false;
    }
    if (current)
        PrintSaved(current);
    return true;
}

}  // namespace

// With "samples FOLDER", writes the samples into that folder only (the
// package's Samples folder).
int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && wcscmp(argv[1], L"samples") == 0)
        return SaveSamples(argv[2], argv[2], nullptr) ? 0 : 1;
    if (argc != 1) {
        fwprintf(stderr, L"Usage: trivane_default_theme [samples FOLDER]\n");
        return 1;
    }
    wchar_t themes[MAX_PATH] = {};
    wchar_t sounds[MAX_PATH] = {};
    wchar_t current[MAX_PATH] = {};
    GetThemesFolder(themes);
    GetSoundsFolder(sounds);
    GetCurrentThemePath(current);
    return SaveSamples(themes, sounds, current) ? 0 : 1;
}
