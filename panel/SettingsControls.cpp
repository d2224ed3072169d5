/*
 * Shows the stored settings in the settings page's controls and writes back each change a control
 * makes. ShowStoredSettings reloads the shadow values into the shared ShadowValues and reads the
 * Mouse page's option values afresh from HKEY_CURRENT_USER. It then sets the sliders through two
 * tables that pair a slider id with a member pointer, and sets the toggles from the autostart and
 * control-panel checks. OnSliderValue uses the same tables to find which single value a moved
 * slider stores. The toggle handlers store the change, report a failure in a warning box, and then
 * show the state read back.
 */
#include "SettingsControls.h"

#include "CQVSliderObj.h"
#include "Composition.h"
#include "CurrentThemeViews.h"
#include "LMMessageBox.h"
#include "LibraryRows.h"
#include "OptionValues.h"
#include "PanelSettings.h"
#include "PanelShell.h"
#include "PanelState.h"
#include "ProductCaption.h"
#include "Registration.h"
#include "RegistryWrites.h"
#include "RunProgram.h"
#include "ShadowPreview.h"

#include <string>

namespace {

// UI text numbers handed to UiTextOr together with the English text below them.
constexpr int kUiNotChanged = 84;
constexpr int kUiNeedsRights = 85;
constexpr wchar_t kNotChangedEnglish[] = L"Trivane could not change this setting.";
constexpr wchar_t kNeedsRightsEnglish[] =
    L"Only an administrator can show Trivane in the Control Panel or take it out.";

// The shadow sliders and the value each sets.
struct ShadowSlider {
    int SliderId;
    // Member pointer, so one loop can both show a value (ShadowValues.*Value) and store it without
    // naming each field.
    int32_t PanelShadowValues::*Value;
};

// Each slider id appears once; StoreShadowSlider stops at the first match.
constexpr ShadowSlider kShadowSliders[] = {
    {kIdShadowXSlider, &PanelShadowValues::ShadowX},
    {kIdShadowYSlider, &PanelShadowValues::ShadowY},
    {kIdDarknessSlider, &PanelShadowValues::ShadowDark},
    {kIdSharpnessSlider, &PanelShadowValues::ShadowSharpness},
};

// The sliders whose values the Mouse settings page stores, read with its
// defaults, so that both show the same.
struct StoredSlider {
    int SliderId;
    int32_t cpl::OptionValues::*Value;
};

// Consulted only for ids that are not in kShadowSliders, because OnSliderValue tries the shadow
// table first.
constexpr StoredSlider kStoredSliders[] = {
    {kIdOpacitySlider, &cpl::OptionValues::Transparency},
    {kIdColorSlider, &cpl::OptionValues::HueShift},
    {kIdLightXSlider, &cpl::OptionValues::LightX},
    {kIdLightYSlider, &cpl::OptionValues::LightY},
    {kIdLightHeightSlider, &cpl::OptionValues::LightHeight},
    {kIdCursorHeightSlider, &cpl::OptionValues::CursorHeight},
};

CQVSliderObj* Knob(int id)
{
    return FindSlider(PanelShell.Root.get(), id);
}

// Finds the registry value name by comparing member pointers against cpl::kOptionValueNames;
// nullptr when the member is not listed.
const wchar_t* StoredName(int32_t cpl::OptionValues::*value)
{
    for (const cpl::OptionValueName& name : cpl::kOptionValueNames) {
        if (name.Member == value)
            return name.Name;
    }
    return nullptr;
}

// "Enabled" shows on and "Default" shows off; ToggleShadow reads the "Default" state back to
// decide what a click means.
void ShowToggle(LMObj* toggle, bool on)
{
    if (toggle)
        toggle->ChangeState(on ? L"Enabled" : L"Default");
}

void ShowShadowValues()
{
    // Loaded first so the sliders, the toggle and the preview all show what is stored, not what
    // this page last held.
    LoadShadowSettings();
    for (const ShadowSlider& slider : kShadowSliders)
        SetSliderValue(Knob(slider.SliderId), ShadowValues.*slider.Value);
    ShowToggle(PanelShell.ShadowToggle, ShadowValues.DisableShadow == 1);
    RenderShadowPreview();
    ShowCursorCells();
}

void ShowStoredSliders()
{
    // Read into a local copy each time, so a value the Mouse page stored meanwhile shows here too.
    const cpl::OptionValues stored =
        cpl::LoadOptionValues(HKEY_CURRENT_USER, PanelSettingsKey.c_str());
    for (const StoredSlider& slider : kStoredSliders)
        SetSliderValue(Knob(slider.SliderId), stored.*slider.Value);
}

void SayNotChanged(int text, const wchar_t* english)
{
    LMMessageBox(PanelDialog, UiTextOr(text, english), kProductCaption, MB_OK | MB_ICONWARNING);
}

// Example: id kIdDarknessSlider with value 40 sets ShadowValues.ShadowDark to 40, redraws the
// preview, then saves only that field. Returns false for any other id.
bool StoreShadowSlider(int id, int value)
{
    for (const ShadowSlider& slider : kShadowSliders) {
        if (slider.SliderId == id) {
            ShadowValues.*slider.Value = value;
            RenderShadowPreview();
            SaveShadowSetting(slider.Value);
            return true;
        }
    }
    return false;
}

void StoreOtherSlider(int id, int value)
{
    for (const StoredSlider& slider : kStoredSliders) {
        if (slider.SliderId == id)
            WriteSettingDword(value, StoredName(slider.Value));
    }
}

}  // namespace

void ShowStoredSettings()
{
    ShowShadowValues();
    ShowStoredSliders();
    ShowToggle(PanelShell.AutostartToggle, AutostartExists(PanelRunKey.c_str()));
    // The control-panel toggle may not exist; the registration check is made only when it does.
    if (PanelShell.ControlPanelToggle)
        ShowToggle(PanelShell.ControlPanelToggle, cpl::ControlPanelItemRegistered());
}

void OnSliderValue(CQVSliderObj* slider, int value)
{
    // A null slider is ignored.
    if (slider && !StoreShadowSlider(slider->ControlId, value))
        StoreOtherSlider(slider->ControlId, value);
}

void RestoreShadowDefaults()
{
    // A default-constructed PanelShadowValues replaces the whole shared struct, and
    // SaveShadowSettings stores every field rather than one.
    const PanelShadowValues defaults;
    ShadowValues = defaults;
    for (const ShadowSlider& slider : kShadowSliders)
        SetSliderValue(Knob(slider.SliderId), defaults.*slider.Value);
    ShowToggle(PanelShell.ShadowToggle, false);
    RenderShadowPreview();
    SaveShadowSettings();
}

void ToggleShadow()
{
    LMObj* toggle = PanelShell.ShadowToggle;
    if (!toggle)
        return;
    // "Default" means the shadow is showing, so a click disables it: the toggle goes to "Enabled"
    // and DisableShadow becomes 1. A second click reverses both.
    const bool disable = InState(toggle, L"Default");
    ShowToggle(toggle, disable);
    ShadowValues.DisableShadow = disable ? 1 : 0;
    RenderShadowPreview();
    SaveShadowSetting(&PanelShadowValues::DisableShadow);
}

void SaySettingNotChanged()
{
    SayNotChanged(kUiNotChanged, kNotChangedEnglish);
}

void ToggleAutostart()
{
    const bool on = AutostartExists(PanelRunKey.c_str());
    // Asks for the opposite of what exists now; a non-success code brings up the generic box.
    if (SetAutostart(!on) != ERROR_SUCCESS)
        SaySettingNotChanged();
    // Reread rather than trusted, so the toggle matches the Run value whether or not the write
    // took.
    ShowToggle(PanelShell.AutostartToggle, AutostartExists(PanelRunKey.c_str()));
}

// The item is the settings page's: its registration code writes it, for
// the library beside the panel.
void ToggleControlPanelItem()
{
    // An empty folder yields E_FAIL without any registration call, so the generic box appears.
    const std::wstring folder = ModuleFolder(nullptr);
    const bool on = cpl::ControlPanelItemRegistered();
    const std::wstring library = SettingsPageLibrary(folder);
    const HRESULT result = folder.empty() ? E_FAIL
                           : on           ? cpl::UnregisterControlPanelItem(library)
                                          : cpl::RegisterControlPanelItem(library);
    // Access denied gets its own box asking for administrator rights; any other failure gets the
    // generic one.
    if (result == HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED))
        SayNotChanged(kUiNeedsRights, kNeedsRightsEnglish);
    else if (FAILED(result))
        SaySettingNotChanged();
    ShowToggle(PanelShell.ControlPanelToggle, cpl::ControlPanelItemRegistered());
}
