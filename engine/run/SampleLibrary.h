#pragma once
// The sample themes and sounds the package installs, by their file names,
// for the run command, the package's Samples folder and the screenshot tests.

#include <string>

// The default theme's file name; the effect and trail themes are
// "Ripples.Trivane" and "Dots.Trivane", the sounds "Click.wav" and "Pop.wav".
constexpr wchar_t kDefaultThemeFile[] = L"Default.Trivane";

// Writes the default, effect and trail themes into themes and the two
// sounds into sounds; calls saved with each path written. False at the
// first file that cannot be written.
bool WriteSampleLibrary(const std::wstring& themes, const std::wstring& sounds,
                        void (*saved)(const std::wstring& path) = nullptr);
