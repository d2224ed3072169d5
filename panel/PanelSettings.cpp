/*
 * Reads and writes the panel's DWORD settings under PanelSettingsKey in HKEY_CURRENT_USER, and
 * ties the five shadow fields of ShadowValues to their value names through one table of member
 * pointers. Loading reads each field with the panel's own default as the fallback, then clamps the
 * four drawing values and keeps DisableShadow as read. Every save goes through WriteSettingDword,
 * which skips a value already stored equal. So SaveShadowSettings touches only changed values, and
 * SaveShadowSetting writes one field alone.
 */
#include "PanelSettings.h"

#include "EngineWorld.h"
#include "PanelState.h"
#include "RegistrySettings.h"
#include "RegistryWrites.h"
#include "ShadowSettings.h"
#include "WorldHandles.h"

namespace {

// The member pointer lets the single table drive loading, saving all, and saving one field by
// matching the pointer.
struct ShadowSetting {
    int32_t PanelShadowValues::*Value;
    const wchar_t* Name;
};

// In the order they are saved.
constexpr ShadowSetting kShadowSettings[] = {
    {&PanelShadowValues::ShadowX, L"ShadowX"},
    {&PanelShadowValues::ShadowY, L"ShadowY"},
    {&PanelShadowValues::ShadowDark, L"ShadowDark"},
    {&PanelShadowValues::ShadowSharpness, L"ShadowSharpness"},
    {&PanelShadowValues::DisableShadow, L"DisableShadow"},
};

}  // namespace

int ReadSettingDword(int32_t* out, const wchar_t* name, int32_t fallback)
{
    return ReadRegistryDword(out, HKEY_CURRENT_USER, PanelSettingsKey.c_str(), name, fallback);
}

int WriteSettingDword(int32_t value, const wchar_t* name)
{
    int32_t stored = 0;
    // An equal stored value returns 0 without writing: stored 5 and value 5 give 0. A value that
    // cannot be read goes on to the write.
    if (ReadSettingDword(&stored, name, 0) && stored == value)
        return 0;
    HKEY opened = nullptr;
    // Only an existing key is opened, with set access; if it is missing, the function returns 0
    // and creates nothing.
    if (World().RegOpenKeyExW(HKEY_CURRENT_USER, PanelSettingsKey.c_str(), 0, KEY_SET_VALUE,
                              &opened) != ERROR_SUCCESS)
        return 0;
    WorldRegKey key(opened);
    // The conversion keeps the bits, so -1 is stored as 0xFFFFFFFF and reads back as -1.
    const DWORD data = static_cast<DWORD>(value);
    const LSTATUS status = World().RegSetValueExW(
        key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
    return status == ERROR_SUCCESS ? 1 : 0;
}

void ClearCurrentTrailSetting()
{
    WriteRegString(L"", HKEY_CURRENT_USER, PanelSettingsKey.c_str(), L"CurrentTrail");
}

void LoadShadowSettings()
{
    // Default-constructed values supply the fallbacks: a missing ShadowDark reads as 128.
    const PanelShadowValues defaults;
    PanelShadowValues read;
    for (const ShadowSetting& setting : kShadowSettings)
        ReadSettingDword(&(read.*setting.Value), setting.Name, defaults.*setting.Value);
    // Only the four drawing values are clamped; DisableShadow is kept as read.
    const ShadowSettings clamped =
        ClampShadowSettings({read.ShadowX, read.ShadowY, read.ShadowDark, read.ShadowSharpness});
    // The whole struct is assigned first so that DisableShadow comes along, then the clamped four
    // overwrite their fields.
    ShadowValues = read;
    ShadowValues.ShadowX = clamped.ShadowX;
    ShadowValues.ShadowY = clamped.ShadowY;
    ShadowValues.ShadowDark = clamped.ShadowDark;
    ShadowValues.ShadowSharpness = clamped.ShadowSharpness;
}

void SaveShadowSettings()
{
    for (const ShadowSetting& setting : kShadowSettings)
        WriteSettingDword(ShadowValues.*setting.Value, setting.Name);
}

int SaveShadowSetting(int32_t PanelShadowValues::*value)
{
    // A member pointer not in the table matches nothing and returns 0 with nothing written.
    for (const ShadowSetting& setting : kShadowSettings) {
        if (setting.Value == value)
            return WriteSettingDword(ShadowValues.*value, setting.Name);
    }
    return 0;
}
