#include "SlotComposition.h"

#include "Composition.h"
#include "CurrentThemeViews.h"
#include "EngineRequests.h"
#include "LMMessageBox.h"
#include "LibraryLayout.h"
#include "LibraryRows.h"
#include "ListSelection.h"
#include "PanelState.h"
#include "PlayableWave.h"
#include "ProductCaption.h"
#include "RegistryWrites.h"
#include "SettingsControls.h"
#include "ThemeMessages.h"

#include <shlwapi.h>

#include <memory>
#include <string>

namespace {

constexpr int kUiChooseCursorThemeFirst = 86;
constexpr int kUiUnreadableSoundFile = 87;
constexpr wchar_t kChooseCursorThemeFirstEnglish[] =
    L"Choose a cursor theme first: effects, trails and sounds are added to the current "
    L"cursor theme.";
constexpr wchar_t kUnreadableSoundFileEnglish[] = L"This sound file could not be read:";
constexpr wchar_t kCurrentTrail[] = L"CurrentTrail";
constexpr wchar_t kGhostSetting[] = L"ghost";

void SayUnreadable(const wchar_t* what, const wchar_t* path)
{
    const std::wstring text = std::wstring(what) + L"\r\n\r\n" + PathFindFileNameW(path);
    LMMessageBox(PanelDialog, text.c_str(), kProductCaption, MB_OK | MB_ICONWARNING);
}

// A whole load of a library file (the lists hold preview loads); null, and
// said, when it does not load.
std::unique_ptr<CTheme> LoadLibraryFile(const wchar_t* path)
{
    auto theme = std::make_unique<CTheme>();
    if (theme->Load(path, 0))
        return theme;
    SayUnreadable(kUnreadableThemeFiles, path);
    return nullptr;
}

// The slot chosen on the left and the row chosen on the right, when both
// are there and so is a current theme to put the item into.
bool ChosenSlotAndRow(const PanelList& slots, const PanelList& items, int rows, int* slot, int* row)
{
    *slot = slots.Selected;
    *row = items.Selected;
    return PanelCurrentTheme && *slot >= 0 && *slot < kMouseEventCount && RowInList(*row, rows);
}

// Only once the file holds the change: the engine reads it.
void TellEngine()
{
    TellEngineOrStart(PanelMessages.Reapply, nullptr, PanelDialog);
}

// The current theme written, then shown and handed on; a failed write is
// said, and the panel shows what the file still holds.
void WriteShowAndTell(void (*showSlots)())
{
    if (!SaveCurrentTheme())
        return;
    if (showSlots)
        showSlots();
    TellEngine();
}

// The first effect of the file at that row, for the slot; null when the
// file gives none (said).
std::unique_ptr<CThemeEffect> EffectOfRow(int row, int slot)
{
    const wchar_t* path = Library.Effects[static_cast<size_t>(row - 1)].Path;
    std::unique_ptr<CTheme> theme = LoadLibraryFile(path);
    const int first = theme ? FirstEffectSlot(*theme) : -1;
    if (first < 0) {
        if (theme)
            SayUnreadable(kUnreadableThemeFiles, path);
        return nullptr;
    }
    std::unique_ptr<CThemeEffect> effect = std::move(theme->Effects[static_cast<size_t>(first)]);
    effect->Slot = slot;
    return effect;
}

// The whole file of the sound row, when it is a sound that plays.
std::unique_ptr<CThemeSound> SoundOfRow(int row, int slot)
{
    const wchar_t* name = Library.SoundFiles.Rows[static_cast<size_t>(row - 1)]->LinkName.get();
    const std::wstring path = std::wstring(PanelSoundsFolder) + L"\\" + (name ? name : L"");
    CTheme read;
    const CThemeSound* sound = read.LoadSound(slot, path.c_str()) ? read.GetSound(slot) : nullptr;
    if (!sound || sound->Size <= 0 ||
        !IsPlayableWave(sound->Data.get(), static_cast<size_t>(sound->Size))) {
        SayUnreadable(UiTextOr(kUiUnreadableSoundFile, kUnreadableSoundFileEnglish), path.c_str());
        return nullptr;
    }
    return std::move(read.Sounds[static_cast<size_t>(slot)]);
}

// What the trail row stands for: its "CurrentTrail" text and the file
// whose trails the theme takes (none for "None" and the ghost trail).
struct TrailChoice {
    std::wstring Setting;
    std::unique_ptr<CTheme> Trails;
    bool Readable = true;
};

TrailChoice TrailOfRow(int row)
{
    TrailChoice choice;
    if (row == kGhostTrailRow)
        choice.Setting = kGhostSetting;
    if (row < kTrailFixedRows)
        return choice;
    choice.Setting = Library.Trails[static_cast<size_t>(row - kTrailFixedRows)].Path;
    choice.Trails = LoadLibraryFile(choice.Setting.c_str());
    if (choice.Trails && !choice.Trails->FirstTrail()) {
        SayUnreadable(kUnreadableThemeFiles, choice.Setting.c_str());
        choice.Trails.reset();
    }
    choice.Readable = choice.Trails != nullptr;
    return choice;
}

}  // namespace

void UseSelectedEffect()
{
    Library.ListFocus = kFocusLibrary;
    int slot = -1, row = -1;
    if (!ChosenSlotAndRow(Library.EffectSlots, Library.EffectLibrary, EffectListRows(), &slot,
                          &row))
        return;
    std::unique_ptr<CThemeEffect> effect = row > 0 ? EffectOfRow(row, slot) : nullptr;
    if (row > 0 && !effect)
        return;
    PanelCurrentTheme->SetEffect(slot, std::move(effect));
    WriteShowAndTell(RefreshEffectSlots);
}

void UseSelectedSound()
{
    Library.ListFocus = kFocusLibrary;
    int slot = -1, row = -1;
    if (!ChosenSlotAndRow(Library.SoundSlots, Library.SoundFiles, SoundFileRows(), &slot, &row))
        return;
    std::unique_ptr<CThemeSound> sound = row > 0 ? SoundOfRow(row, slot) : nullptr;
    if (row > 0 && !sound)
        return;
    StopCurrentThemeSounds();
    PanelCurrentTheme->Sounds[static_cast<size_t>(slot)] = std::move(sound);
    WriteShowAndTell(ShowSoundIcons);
}

void UseSelectedTrail()
{
    const int row = Library.TrailList.Selected;
    if (!PanelCurrentTheme || !RowInList(row, TrailListRows()))
        return;
    TrailChoice choice = TrailOfRow(row);
    if (!choice.Readable)
        return;
    if (choice.Trails)
        PanelCurrentTheme->TakeTrails(*choice.Trails);
    else
        PanelCurrentTheme->ClearTrails();
    if (!SaveCurrentTheme())
        return;
    // Stored once the theme holds the trails.
    if (WriteRegString(choice.Setting.c_str(), HKEY_CURRENT_USER, PanelSettingsKey.c_str(),
                       kCurrentTrail) != ERROR_SUCCESS)
        SaySettingNotChanged();
    TellEngine();
}

void AskForCursorTheme()
{
    LMMessageBox(PanelDialog, UiTextOr(kUiChooseCursorThemeFirst, kChooseCursorThemeFirstEnglish),
                 kProductCaption, MB_OK | MB_ICONINFORMATION);
}
