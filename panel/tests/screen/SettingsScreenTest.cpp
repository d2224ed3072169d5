// The settings page beside the Mouse settings page: shown again it shows
// what that page stored meanwhile, and the panel's own changes store their
// value alone; sliders whose values that page stores show and store them,
// the ones no program keeps show disabled; the General sub-tab's toggles
// show and change the autostart value and the control-panel item.

#include "PanelScreen.h"

#include "ChildProcess.h"
#include "MessageBoxRecorder.h"
#include "PanelImages.h"
#include "RegistryViews.h"
#include "SliderMath.h"

namespace {

const std::wstring kItemKey =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\explorer\\ControlPanel\\NameSpace\\"
    L"{09EFED77-C147-4F19-B434-D2C91293B33E}";
const std::wstring kItemClass = L"CLSID\\{09EFED77-C147-4F19-B434-D2C91293B33E}";
// Inside the knob picture, away from its rim.
constexpr POINT kInKnob{5, 11};
constexpr POINT kInToggle{6, 6};

class SettingsScreen : public PanelScreen {
protected:
    // The Settings tab clicked, then one of its sub-tabs.
    void ShowSubTab(int index)
    {
        ShowPage(kSettingsTab);
        Click(PanelShell.SubTabs[static_cast<size_t>(index)]);
    }
    CQVSliderObj* Knob(int id) const { return FindSlider(PanelShell.Root.get(), id); }
    int KnobPlace(int id, int value) const { return SliderKnobPosition(Knob(id)->Track(), value); }
    void DragKnob(int id, int dx)
    {
        const POINT from = Centre(Knob(id));
        DragMouse(from, {from.x + dx, from.y});
        MoveAway();
    }
    // What the Mouse settings page stores, in the settings key both read.
    void StoreAsTheMousePage(const wchar_t* name, int32_t value)
    {
        WriteValue(key_, name, Dword(REG_DWORD, static_cast<uint32_t>(value)));
    }
    RegValue Stored(const wchar_t* name) const { return ReadValue(key_, name); }
    static RegValue Value(int32_t value) { return Dword(REG_DWORD, static_cast<uint32_t>(value)); }
    bool ShowsToggle(const LMObj* toggle, bool on) const
    {
        const int png = on ? kPngToggleOn.Id : kPngToggle.Id;
        return InState(toggle, on ? L"Enabled" : L"Default") &&
               ShowsSkin(toggle, kInToggle, png, kInToggle);
    }

    void ToggleTheGeneralSettings(const RegistryViews& views);
};

}  // namespace

// The Mouse settings page stored a darker, farther shadow while the panel
// showed its Themes page: the Settings page, shown again, shows it. Stored
// again while the page shows, it stays through a move of another slider
// and the page's Apply, which store only what they change.
TEST_F(SettingsScreen, ItShowsAndKeepsWhatTheMouseSettingsPageStored)
{
    WriteLibrary();
    ASSERT_TRUE(SaveTestTheme(CurrentFile(), *NamedTheme(L"Aspen", {FlatCursor(kAspen)})));
    Open();
    ShowSubTab(1);
    const RECT around = ScreenRectOf(ShadowPage.Preview, 30);
    std::unique_ptr<DibCanvas> before = CopyScreen(around);
    StoreAsTheMousePage(L"ShadowDark", 250);
    StoreAsTheMousePage(L"ShadowX", 20);
    ShowPage(kThemesTab);
    ShowPage(kSettingsTab);
    EXPECT_EQ(KnobPlace(kIdDarknessSlider, 250), Knob(kIdDarknessSlider)->VisibleX);
    EXPECT_EQ(KnobPlace(kIdShadowXSlider, 20), Knob(kIdShadowXSlider)->VisibleX);
    EXPECT_FALSE(SamePixels(*before, *CopyScreen(around))) << "the preview drawn with them";

    StoreAsTheMousePage(L"ShadowDark", 40);
    DragKnob(kIdSharpnessSlider, 30);
    EXPECT_EQ(Value(Knob(kIdSharpnessSlider)->CurrentValue()), Stored(L"ShadowSharpness"));
    Click(Control(kIdApplySettings));
    ASSERT_FALSE(world_.Launches.empty()) << "applied";
    EXPECT_EQ(Value(40), Stored(L"ShadowDark"));
    EXPECT_EQ(Value(20), Stored(L"ShadowX"));
}

// Each slider whose value the Mouse settings page stores shows it and
// stores its own when dragged; those of brightness, contrast, size, sound
// volume and the ghost trail are faded, and a drag neither moves them nor
// stores anything.
TEST_F(SettingsScreen, SlidersShowTheStoredValuesOrShowDisabled)
{
    WriteLibrary();
    const struct {
        int Id;
        int SubTab;  // -1: the trails page, ghost row
        const wchar_t* Value;
        int32_t Stored;
    } rows[] = {
        {kIdOpacitySlider, 0, L"Transparency", 140},
        {kIdColorSlider, 0, L"HueShift", 100},
        {76, 0, nullptr, 0},
        {77, 0, nullptr, 0},
        {57, 0, nullptr, 0},
        {kIdLightXSlider, 1, L"LightX", 200},
        {kIdLightYSlider, 1, L"LightY", -300},
        {kIdLightHeightSlider, 1, L"LightHeight", 1500},
        {kIdCursorHeightSlider, 1, L"CursorHeight", 60},
        {59, 2, nullptr, 0},
        {98, -1, nullptr, 0},
    };
    for (const auto& row : rows) {
        if (row.Value)
            StoreAsTheMousePage(row.Value, row.Stored);
    }
    Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Id);
        if (row.SubTab >= 0) {
            ShowSubTab(row.SubTab);
        } else {
            ShowPage(kTrailsTab);
            ClickMouse(At(Library.TrailList.Container, 200, 80 + 40));  // the ghost row
            MoveAway();
        }
        if (row.SubTab == 1 && !ShadowPage.LightPart->Shown)
            Click(ShadowPage.LightLink);
        CQVSliderObj* knob = Knob(row.Id);
        ASSERT_NE(nullptr, knob);
        ASSERT_TRUE(knob->Shown);
        const int x = knob->VisibleX;
        if (row.Value) {
            EXPECT_EQ(KnobPlace(row.Id, row.Stored), x);
        }
        EXPECT_EQ(row.Value != nullptr, ShowsSkin(knob, kInKnob, kPngSliderKnob.Id, kInKnob))
            << "drawn faded when disabled";
        DragKnob(row.Id, 20);
        if (row.Value) {
            EXPECT_NE(x, knob->VisibleX);
            EXPECT_EQ(Value(knob->CurrentValue()), Stored(row.Value));
        } else {
            EXPECT_EQ(x, knob->VisibleX) << "it does not move";
        }
    }
    ShowSubTab(0);
    Screenshot(L"panel-settings-appearance-disabled.png");
}

void SettingsScreen::ToggleTheGeneralSettings(const RegistryViews& views)
{
    const std::wstring run = key_ + L"\\Run";
    views.Seed(HKEY_CURRENT_USER, run, L"Trivane", L"\"old\"");
    Open();
    ShowSubTab(2);
    LMObj* autostart = PanelShell.AutostartToggle;
    LMObj* item = PanelShell.ControlPanelToggle;
    ASSERT_NE(nullptr, item) << "Wine reports Windows 6.1";
    ASSERT_NE(SkinPixel(kPngToggle.Id, kInToggle.x, kInToggle.y),
              SkinPixel(kPngToggleOn.Id, kInToggle.x, kInToggle.y));
    EXPECT_TRUE(ShowsToggle(autostart, true)) << "the Run value is there";
    EXPECT_TRUE(ShowsToggle(item, false));

    Click(autostart);
    EXPECT_EQ(RegValue(), ReadValue(run, L"Trivane"));
    EXPECT_TRUE(ShowsToggle(autostart, false));
    Click(autostart);
    const std::wstring engine = L"\"" + TestProgramFolder() + L"\\Trivane.exe\"";
    EXPECT_EQ(RegValue(REG_SZ, TextBytes(engine)), ReadValue(run, L"Trivane"));
    EXPECT_TRUE(ShowsToggle(autostart, true));

    Click(item);
    EXPECT_TRUE(views.Exists(HKEY_LOCAL_MACHINE, kItemKey));
    EXPECT_TRUE(views.Exists(HKEY_CLASSES_ROOT, kItemClass + L"\\Shell\\Open\\Command"));
    EXPECT_FALSE(views.Exists(HKEY_CLASSES_ROOT, L".Trivane")) << "the item alone";
    EXPECT_TRUE(ShowsToggle(item, true));
    Screenshot(L"panel-settings-general-on.png");
    Click(item);
    EXPECT_FALSE(views.Exists(HKEY_LOCAL_MACHINE, kItemKey));
    EXPECT_TRUE(ShowsToggle(item, false));

    world_.MachineWrites = ERROR_ACCESS_DENIED;
    MessageBoxRecorder boxes;
    Click(item);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(std::wstring(UiText(85)), boxes.Boxes()[0].Text);
    EXPECT_FALSE(views.Exists(HKEY_CLASSES_ROOT, kItemClass)) << "nothing half-written";
    EXPECT_TRUE(ShowsToggle(item, false));
}

// The Run value "Trivane" and the control-panel item, in private registry
// views: each toggle shows what is so and a click changes it; the item is
// written by the settings page's registration, without the file types. A
// user without the rights to register it is told once.
TEST_F(SettingsScreen, TheGeneralTogglesShowAndChangeWhatIsSo)
{
    RegistryViews views;
    views.Inside([&] {
        ToggleTheGeneralSettings(views);
        // The dialog reads and writes the views until it is gone.
        DestroyWindow(dialog_);
        dialog_ = nullptr;
        return 0;
    });
}
