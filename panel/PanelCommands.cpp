// Running the command of a clicked control: page switches, links, the
// library lists' selections and sounds, and the settings page.

#include "PanelCommands.h"

#include "CQVObj.h"
#include "CQVSliderObj.h"
#include "EngineWorld.h"
#include "LMClock.h"
#include "LibraryRows.h"
#include "LibraryViews.h"
#include "ListScrolling.h"
#include "ListSelection.h"
#include "PanelControlIds.h"
#include "PanelShell.h"
#include "PanelSounds.h"
#include "RunProgram.h"
#include "SettingsControls.h"
#include "ShadowPreview.h"
#include "SlotComposition.h"
#include "SmallDialogs.h"

#include <iterator>
#include <string>

namespace {

// The project's pages lie under a reserved domain until it has its own.
struct WebPage {
    // The control id of a link; OpenWebPage compares a clicked control's id with it.
    int Id;
    const wchar_t* Address;
};

// Link ids without an entry here, such as kIdHelpLink, open nothing through OpenWebPage; help goes
// through OpenHelp.
constexpr WebPage kWebPages[] = {
    {kIdOnlineLibraryLink, L"https://themes.trivane.example/"},
    {kIdProductLink, L"https://www.trivane.example/"},
    {kIdMoreThemesLink, L"https://themes.trivane.example/more"},
    {kIdTranslateLink, L"https://www.trivane.example/translate"},
};

// Index i here pairs with element i of PanelShell.SubTabs, SubTabPictures and SubPanels, so this
// order must match theirs.
constexpr int kSubTabIds[] = {kIdAppearanceSubTab, kIdShadowSubTab, kIdGeneralSubTab};
// It starts with a backslash because it is appended directly to the folder that ModuleFolder
// returns.
constexpr wchar_t kHelpFile[] = L"\\Trivane.CHM";

// A snapshot of the theme list that ChooseCommand weighs; HasCurrentTheme is false when no theme
// loaded.
ThemeRows CurrentThemeRows()
{
    ThemeRows rows;
    rows.Hovered = Library.ThemeList.Hovered;
    rows.Selected = Library.ThemeList.Selected;
    rows.Applied = Library.AppliedThemeRow;
    rows.Entries = static_cast<int32_t>(Library.Themes.size());
    rows.HasCurrentTheme = PanelCurrentTheme != nullptr;
    return rows;
}

void SwitchPage(const PageSwitch& to)
{
    // Out-of-range pages do nothing, including kPanelPageCount itself.
    if (to.Page < 0 || to.Page >= kPanelPageCount)
        return;
    // Another program may have stored settings since the page last showed.
    if (to.Page == kSettingsPage)
        ShowStoredSettings();
    // A non-negative Tab indexes SideTabs unchecked, so it must be below kSideTabCount; a negative
    // one passes a null tab.
    ShowPage(to.Page, to.Tab >= 0 ? Library.SideTabs[static_cast<size_t>(to.Tab)] : nullptr, false);
    // Entering the effects page clears the focus, so neither the slots nor the library count as
    // last selected.
    if (to.Page == kEffectsPage)
        Library.ListFocus = kFocusNone;
}

void OpenWebPage(int id)
{
    // The loop does not stop at a match, so every entry with the id opens; an unlisted id opens
    // nothing.
    for (const WebPage& page : kWebPages) {
        if (page.Id == id)
            OpenAddress(page.Address);
    }
}

void ShowSubTab(int id)
{
    for (size_t i = 0; i < std::size(kSubTabIds); ++i) {
        // The chosen sub-tab turns "Selected" and its panel shows; the other two turn "Default"
        // and hide. An id outside kSubTabIds hides all three panels.
        const bool chosen = kSubTabIds[i] == id;
        for (LMObj* part : {PanelShell.SubTabs[i], PanelShell.SubTabPictures[i]}) {
            // A tab or picture that was never made is skipped.
            if (part)
                part->ChangeState(chosen ? L"Selected" : L"Default");
        }
        SetShown(PanelShell.SubPanels[i], chosen);
    }
}

void OpenHelp()
{
    const std::wstring folder = ModuleFolder(nullptr);
    // Without a module folder no help file is launched.
    if (!folder.empty())
        LaunchFile((folder + kHelpFile).c_str());
}

void ShowShadowPart(int mode)
{
    // The mode is set first so that the preview is rendered for the part now shown.
    SetShadowMode(mode);
    RenderShadowPreview();
}

// The sound file list's selected row as the list now stands.
void PlaySelectedSoundFile()
{
    // The focus moves to the library even when no row is selected.
    Library.ListFocus = kFocusLibrary;
    const PanelList& files = Library.SoundFiles;
    // Selected counts rows from 1 here: Selected 3 plays Rows[2]. Zero, the -2 of no selection, or
    // a row past the end plays nothing.
    if (files.Selected >= 1 && static_cast<size_t>(files.Selected) <= files.Rows.size())
        PlaySoundsFolderFile(files.Rows[static_cast<size_t>(files.Selected - 1)]->LinkName.get());
}

void PlaySlotSound()
{
    Library.ListFocus = kFocusSlots;
    // This plays the hovered slot, not the selected one.
    PlayCurrentThemeSound(Library.SoundSlots.Hovered);
}

// True when the command was one of these lists' commands; false lets RunPageCommand try it.
bool RunListCommand(const CommandChoice& choice, int y)
{
    switch (choice.Command) {
    case ControlCommand::SelectEffectSlot:
        SelectEffectSlot(Library.EffectSlots.Hovered);
        return true;
    case ControlCommand::SelectEffectRow:
        SelectEffectRow();
        return true;
    case ControlCommand::FocusSlots:
        Library.ListFocus = kFocusSlots;
        return true;
    case ControlCommand::FocusLibrary:
        Library.ListFocus = kFocusLibrary;
        return true;
    case ControlCommand::SelectTrailRow:
        SelectTrailRow(Library.TrailList.Hovered);
        return true;
    case ControlCommand::SelectSoundSlot:
        SelectSoundSlot(Library.SoundSlots.Hovered);
        return true;
    case ControlCommand::SelectSoundFileRow:
        SelectSoundFileRow();
        return true;
    case ControlCommand::PlaySlotSound:
        PlaySlotSound();
        return true;
    case ControlCommand::PlaySoundFile:
        PlaySelectedSoundFile();
        return true;
    case ControlCommand::PageThumb:
        // Only this command uses the y that RunControlCommand passes through.
        PageThemeThumb(y);
        return true;
    case ControlCommand::UseEffect:
        UseSelectedEffect();
        return true;
    case ControlCommand::UseSound:
        UseSelectedSound();
        return true;
    case ControlCommand::UseTrail:
        UseSelectedTrail();
        return true;
    case ControlCommand::AskForCursorTheme:
        AskForCursorTheme();
        return true;
    default:
        return false;
    }
}

void RunPageCommand(const CommandChoice& choice, int id)
{
    switch (choice.Command) {
    case ControlCommand::SwitchPage:
        SwitchPage(PageSwitchOf(id));
        break;
    case ControlCommand::SettingsSubTab:
        ShowSubTab(id);
        break;
    case ControlCommand::OpenWebPage:
        OpenWebPage(id);
        break;
    case ControlCommand::OpenHelp:
        OpenHelp();
        break;
    case ControlCommand::ShowLightPart:
        // Mode 1 shows the light part and mode 0 shows the offset part, as ShadowPage.Mode
        // records.
        ShowShadowPart(1);
        break;
    case ControlCommand::ShowOffsetPart:
        ShowShadowPart(0);
        break;
    case ControlCommand::ShadowDefaults:
        RestoreShadowDefaults();
        break;
    case ControlCommand::ToggleShadow:
        ToggleShadow();
        break;
    case ControlCommand::ToggleAutostart:
        ToggleAutostart();
        break;
    case ControlCommand::ToggleControlPanelItem:
        ToggleControlPanelItem();
        break;
    case ControlCommand::HotKeyDialog:
        ShowHotKeyDialog(PanelDialog);
        break;
    default:
        break;
    }
}

}  // namespace

// The clock is read once, so the time that decides the command is the same one stored as the last
// row click.
void RunControlCommand(const CQVObj& control, int y)
{
    const DWORD now = LMClockNowMs();
    const CommandChoice choice =
        ChooseCommand(control.ControlId, now, Library.LastRowClick, CurrentThemeRows());
    // LastRowClick is shared by all lists, so recording it here affects the next click on any
    // list.
    if (choice.RecordClick)
        Library.LastRowClick = now;
    // Theme commands are tried first, then list commands, then page commands; the short-circuit
    // runs at most one handler.
    if (!RunThemeCommand(choice) && !RunListCommand(choice, y))
        RunPageCommand(choice, control.ControlId);
}

void OpenAddress(const std::wstring& address)
{
    if (address.empty())
        return;
    // No environment strings are expanded: the address goes out as it is.
    SHELLEXECUTEINFOW info{};
    // ShellExecuteExW needs cbSize set; with fMask left at zero no process handle comes back to
    // close.
    info.cbSize = sizeof(info);
    info.lpFile = address.c_str();
    info.nShow = SW_SHOWNORMAL;
    World().ShellExecuteExW(&info);
}
