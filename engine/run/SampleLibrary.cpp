/*
 * Writes the three sample themes and then the two generated tone sounds into the given folders.
 * Each file written is reported through the optional callback, and writing stops at the first
 * failure. Themes save themselves; sounds go through WriteBytes.
 */
#include "SampleLibrary.h"

#include "CTheme.h"
#include "DefaultTheme.h"
#include "SampleSounds.h"

#include <cstdio>
#include <memory>

namespace {

struct SampleSound {
    const wchar_t* Name;
    double Hertz;
    int Milliseconds;
};
// Each entry is turned into a wave by MakeToneWave from its frequency and length, then saved under
// its name.
constexpr SampleSound kSounds[] = {{L"Click.wav", 880, 60}, {L"Pop.wav", 440, 120}};

bool WriteBytes(const std::string& bytes, const std::wstring& path)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    // A write only counts when every byte went out; a null file skips both the write and the
    // close.
    const bool written = file && fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close runs even after a short write, and a failed close also fails the whole write.
    const bool closed = file && fclose(file) == 0;
    return written && closed;
}

}  // namespace

bool WriteSampleLibrary(const std::wstring& themes, const std::wstring& sounds,
                        void (*saved)(const std::wstring& path))
{
    const std::pair<std::unique_ptr<CTheme>, std::wstring> samples[] = {
        {MakeDefaultTheme(), kDefaultThemeFile},
        {MakeEffectTheme(), L"Ripples.Trivane"},
        {MakeTrailTheme(), L"Dots.Trivane"},
    };
    for (const auto& [theme, name] : samples) {
        const std::wstring path = themes + L"\\" + name;
        // Any result but 1 counts as a failure. No later theme or any sound is then written.
        if (theme->Save(path.c_str(), 1) != 1)
            return false;
        if (saved)
            saved(path);
    }
    for (const SampleSound& sound : kSounds) {
        const std::wstring path = sounds + L"\\" + sound.Name;
        if (!WriteBytes(MakeToneWave(sound.Hertz, sound.Milliseconds), path))
            return false;
        if (saved)
            saved(path);
    }
    return true;
}
