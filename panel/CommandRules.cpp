/*
 * Holds the table that gives each control id a command, a rule and a page switch, and turns a
 * click into a CommandChoice. ChooseCommand finds the id's row and lets Choose apply the row's
 * rule to the time since the last row click and to the theme rows. NeedingCurrentTheme then swaps
 * a composing command for AskForCursorTheme when there is no current theme. PageSwitchOf reads the
 * same table for SwitchPage targets. Nothing here keeps state: the caller passes the clock and the
 * last row-click time, and records a new one when RecordClick comes back set.
 */
#include "CommandRules.h"

namespace {

using Command = ControlCommand;

enum class Rule : uint8_t {
    Always,           // every click
    RecordClick,      // every click, which becomes the last row click
    FirstClick,       // more than 499 ms after the last row click (recorded); else Otherwise
    SecondClick,      // within 500 ms of the last row click; else the click is recorded
    ButtonRow,        // on the row of the row buttons
    QuietButtonRow,   // on that row, 750 ms after the last row click
    QuietHoveredRow,  // on the hovered row, 750 ms after the last row click
    SelectedRow,      // on the selected row, the no-theme row included
};

// Page -1 means no switch; PageSwitchOf also returns this for ids that have no row.
constexpr PageSwitch kStay{};
// For the switches to the theme cursors page: they mark no side tab.
constexpr int32_t kNoTab = -1;

// A page switch is named with its page on its row, so that no id can switch
// without a page to go to.
struct CommandRow {
    int Id;
    Command Runs;
    Rule When;
    Command Otherwise;
    PageSwitch To;
};

// Both lookups search front to back, so only the first row of an id counts, and an id missing here
// runs None and switches no page. Every SwitchPage row names a page, and every other row holds
// kStay.
constexpr CommandRow kCommands[] = {
    {kIdThemesTab, Command::SwitchPage, Rule::Always, Command::None, {kThemesPage, kThemesTab}},
    {kIdOnlineTab,
     Command::SwitchPage,
     Rule::Always,
     Command::None,
     {kOnlineThemesPage, kOnlineTab}},
    {kIdThemeList, Command::SelectHoveredTheme, Rule::Always, Command::None, kStay},
    {kIdRowEdit, Command::EditTheme, Rule::ButtonRow, Command::None, kStay},
    {kIdRowCursors, Command::ShowThemeCursors, Rule::QuietButtonRow, Command::None, kStay},
    {kIdRowEmail, Command::MailTheme, Rule::QuietButtonRow, Command::None, kStay},
    {kIdRowWebsite, Command::OpenThemeWebsite, Rule::QuietButtonRow, Command::None, kStay},
    {kIdShowLightPart, Command::ShowLightPart, Rule::Always, Command::None, kStay},
    {kIdShowOffsetPart, Command::ShowOffsetPart, Rule::Always, Command::None, kStay},
    {kIdAboutTab, Command::SwitchPage, Rule::Always, Command::None, {kAboutPage, kAboutTab}},
    {kIdEditorButton, Command::StartEditor, Rule::Always, Command::None, kStay},
    {kIdCursorsPageSwitch,
     Command::SwitchPage,
     Rule::Always,
     Command::None,
     {kThemeCursorsPage, kNoTab}},
    {kIdSettingsTab,
     Command::SwitchPage,
     Rule::Always,
     Command::None,
     {kSettingsPage, kSettingsTab}},
    {kIdAppearanceSubTab, Command::SettingsSubTab, Rule::Always, Command::None, kStay},
    {kIdShadowSubTab, Command::SettingsSubTab, Rule::Always, Command::None, kStay},
    {kIdCursorsPageSwitchToo,
     Command::SwitchPage,
     Rule::Always,
     Command::None,
     {kThemeCursorsPage, kNoTab}},
    {kIdBackLink, Command::SwitchPage, Rule::Always, Command::None, {kThemesPage, kThemesTab}},
    {kIdOnlineLibraryLink, Command::OpenWebPage, Rule::Always, Command::None, kStay},
    {kIdApplyShownTheme, Command::UseShownTheme, Rule::Always, Command::None, kStay},
    {kIdThemeScrollFrame, Command::PageThumb, Rule::Always, Command::None, kStay},
    {kIdThemeHoverBar, Command::SelectHoveredTheme, Rule::RecordClick, Command::None, kStay},
    {kIdThemeSelectionBar, Command::PickSelectedTheme, Rule::SecondClick, Command::None, kStay},
    {kIdShadowDefaults, Command::ShadowDefaults, Rule::Always, Command::None, kStay},
    {kIdRowProperties, Command::ShowThemeProperties, Rule::QuietButtonRow, Command::None, kStay},
    {kIdStripEdit, Command::EditTheme, Rule::ButtonRow, Command::None, kStay},
    {kIdStripCursors, Command::ShowThemeCursors, Rule::QuietButtonRow, Command::None, kStay},
    {kIdStripEmail, Command::MailTheme, Rule::QuietButtonRow, Command::None, kStay},
    {kIdStripWebsite, Command::OpenThemeWebsite, Rule::QuietButtonRow, Command::None, kStay},
    {kIdStripProperties, Command::ShowThemeProperties, Rule::QuietButtonRow, Command::None, kStay},
    {kIdRowDelete, Command::DeleteTheme, Rule::QuietHoveredRow, Command::None, kStay},
    {kIdProductLink, Command::OpenWebPage, Rule::Always, Command::None, kStay},
    {kIdMoreThemesLink, Command::OpenWebPage, Rule::Always, Command::None, kStay},
    {kIdGeneralSubTab, Command::SettingsSubTab, Rule::Always, Command::None, kStay},
    {kIdEffectsTab, Command::SwitchPage, Rule::Always, Command::None, {kEffectsPage, kEffectsTab}},
    {kIdEffectSlotHoverBar, Command::SelectEffectSlot, Rule::Always, Command::None, kStay},
    {kIdEffectLibraryHoverBar, Command::SelectEffectRow, Rule::RecordClick, Command::None, kStay},
    {kIdEffectSlotSelectionBar, Command::FocusSlots, Rule::Always, Command::None, kStay},
    {kIdEffectLibrarySelectionBar, Command::FocusLibrary, Rule::FirstClick, Command::UseEffect,
     kStay},
    {kIdShadowToggle, Command::ToggleShadow, Rule::Always, Command::None, kStay},
    {kIdAutostartToggle, Command::ToggleAutostart, Rule::Always, Command::None, kStay},
    {kIdControlPanelToggle, Command::ToggleControlPanelItem, Rule::Always, Command::None, kStay},
    {kIdTrailsTab, Command::SwitchPage, Rule::Always, Command::None, {kTrailsPage, kTrailsTab}},
    {kIdTrailHoverBar, Command::SelectTrailRow, Rule::RecordClick, Command::None, kStay},
    {kIdTrailSelectionBar, Command::None, Rule::FirstClick, Command::UseTrail, kStay},
    {kIdHotKeyButton, Command::HotKeyDialog, Rule::Always, Command::None, kStay},
    {kIdApplyTheme, Command::PickSelectedTheme, Rule::SelectedRow, Command::None, kStay},
    {kIdApplyShownCursors, Command::ApplyShownTheme, Rule::Always, Command::None, kStay},
    {kIdApplySettings, Command::PickSelectedCursors, Rule::SelectedRow, Command::None, kStay},
    {kIdHelpLink, Command::OpenHelp, Rule::Always, Command::None, kStay},
    {kIdTranslateLink, Command::OpenWebPage, Rule::Always, Command::None, kStay},
    {kIdSoundsTab, Command::SwitchPage, Rule::Always, Command::None, {kSoundsPage, kSoundsTab}},
    {kIdSoundSlotHoverBar, Command::SelectSoundSlot, Rule::Always, Command::None, kStay},
    {kIdSoundFileHoverBar, Command::SelectSoundFileRow, Rule::RecordClick, Command::None, kStay},
    {kIdSoundSlotSelectionBar, Command::PlaySlotSound, Rule::Always, Command::None, kStay},
    {kIdSoundFileSelectionBar, Command::PlaySoundFile, Rule::FirstClick, Command::UseSound, kStay},
    {kIdApplyEffects, Command::UseEffect, Rule::Always, Command::None, kStay},
    {kIdApplyTrail, Command::UseTrail, Rule::Always, Command::None, kStay},
    {kIdApplySounds, Command::UseSound, Rule::Always, Command::None, kStay},
};

// The library pages' commands put an item into the current theme: there
// must be one.
constexpr Command kComposingCommands[] = {Command::UseEffect, Command::UseSound, Command::UseTrail};

// Only the command is swapped; the row and the click record stay as Choose set them. For example,
// a second click on the trail selection bar gives UseTrail, which becomes AskForCursorTheme while
// rows.HasCurrentTheme is false.
CommandChoice NeedingCurrentTheme(CommandChoice choice, const ThemeRows& rows)
{
    for (Command composing : kComposingCommands) {
        if (choice.Command == composing && !rows.HasCurrentTheme)
            choice.Command = Command::AskForCursorTheme;
    }
    return choice;
}

// Row 0 (no theme) and -1 (the cursor strip) never count, and with Entries 0 no row does.
bool IsEntryRow(int row, const ThemeRows& rows)
{
    return row >= 1 && row <= rows.Entries;
}

CommandChoice OnRow(Command command, int row)
{
    // Any negative row, such as -1 from ThemeButtonRow or the -2 default, gives the empty choice
    // that runs None. Row 0 passes, so the no-theme row can be acted on.
    return row >= 0 ? CommandChoice{command, row, false} : CommandChoice{};
}

// The settings page's Apply is for the shadow: while the current theme has
// no row of its own, the no-theme row it finds selected must not remove it.
CommandChoice ChooseSelectedRow(Command command, const ThemeRows& rows)
{
    // With Selected 0, Applied -1 and a current theme, this applies the current theme as it is;
    // with Applied 2, the same click runs PickSelectedCursors on row 0.
    if (command == Command::PickSelectedCursors && rows.Selected == 0 && rows.Applied == -1 &&
        rows.HasCurrentTheme)
        return CommandChoice{Command::ApplyCurrentTheme, -1, false};
    return OnRow(command, rows.Selected);
}

CommandChoice Choose(const CommandRow& row, DWORD sinceRowClick, const ThemeRows& rows)
{
    // All rules share one last-row-click time, whichever control recorded it. A click 600 ms after
    // a hover-bar click counts as a first click but is not yet quiet, so the buttons riding on the
    // row still ignore it.
    const bool quiet = sinceRowClick >= kRowButtonDelayMs;
    const bool firstClick = sinceRowClick >= kSecondClickMs;
    switch (row.When) {
    case Rule::Always:
        return CommandChoice{row.Runs, -1, false};
    case Rule::RecordClick:
        return CommandChoice{row.Runs, -1, true};
    case Rule::FirstClick:
        // Only a first click is recorded, so fast clicks keep counting from it: clicks 300 ms and
        // 450 ms after it both run Otherwise.
        return CommandChoice{firstClick ? row.Runs : row.Otherwise, -1, firstClick};
    case Rule::SecondClick:
        // A click 500 ms or more after the last row click runs nothing but records itself. A click
        // within 500 ms of it then runs the command on rows.Selected as given.
        return firstClick ? CommandChoice{Command::None, -1, true}
                          : CommandChoice{row.Runs, rows.Selected, false};
    case Rule::ButtonRow:
        return OnRow(row.Runs, ThemeButtonRow(rows));
    case Rule::QuietButtonRow:
        return quiet ? OnRow(row.Runs, ThemeButtonRow(rows)) : CommandChoice{};
    case Rule::QuietHoveredRow:
        // Unlike the button rules, the strip's -1 is not replaced by the applied row here, so a
        // delete needs a hovered entry row.
        return quiet && IsEntryRow(rows.Hovered, rows) ? OnRow(row.Runs, rows.Hovered)
                                                       : CommandChoice{};
    case Rule::SelectedRow:
        return ChooseSelectedRow(row.Runs, rows);
    }
    return CommandChoice{};
}

}  // namespace

int ThemeButtonRow(const ThemeRows& rows)
{
    // For example, with Entries 5: Hovered -1 and Applied 3 give 3, while Hovered 0, or Applied -1
    // while in the strip, give -1.
    const int row = rows.Hovered == -1 ? rows.Applied : rows.Hovered;
    return IsEntryRow(row, rows) ? row : -1;
}

// An id with no table row gives the default choice: None on row -1, with nothing recorded. With
// now 100 and lastRowClick 0xFFFFFF00, the rules see 356 ms.
CommandChoice ChooseCommand(int controlId, DWORD now, DWORD lastRowClick, const ThemeRows& rows)
{
    for (const CommandRow& row : kCommands) {
        // Unsigned: a clock that wrapped still counts the time since the click.
        if (row.Id == controlId)
            return NeedingCurrentTheme(Choose(row, now - lastRowClick, rows), rows);
    }
    return CommandChoice{};
}

PageSwitch PageSwitchOf(int controlId)
{
    // Only rows with SwitchPage hold a page, so every other id, listed or not, gives kStay.
    for (const CommandRow& row : kCommands) {
        if (row.Id == controlId)
            return row.To;
    }
    return kStay;
}
