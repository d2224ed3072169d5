#pragma once
// The settings page's controls that show stored values: the shadow sliders
// and the no-shadow toggle, the sliders whose values the Mouse settings
// page stores too, and the General sub-tab's toggles for the autostart
// value and the control-panel item. They show what is stored each time the
// page shows, and each change stores its own value and only that, so a
// value another program stored meanwhile is kept.

// Every value the page shows read again and its control put to it; the
// shadow preview and the cursor strip are drawn with the shadow read.
void ShowStoredSettings();

// The defaults of the four shadow sliders and the shadow on, all stored.
void RestoreShadowDefaults();
// The no-shadow toggle (78) switched and stored.
void ToggleShadow();

// The Run value "Trivane" added or removed; the control-panel item
// registered or removed. A change that fails is said in a box, and the
// toggle shows what is so afterwards.
void ToggleAutostart();
void ToggleControlPanelItem();

// The box that says a setting could not be changed.
void SaySettingNotChanged();
