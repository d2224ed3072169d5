#pragma once
// Moving the selection and hover bars of the library lists. A select ends
// with the list's hover bar hidden and its selection bar shown; a hover
// hides its bar on the selected row. Rows outside a list's current rows are
// refused where a row needs an entry. A rebuild finds the rows again by
// the files they show.

#include <cstdint>
#include <string>
#include <vector>

// A bar sits this far down into its row, so a list is that much taller than
// its rows for the last row's bar to show whole when scrolled to the end.
constexpr int kBarDrop = 2;

void SelectThemeRow(int n);  // -1: the cursor strip
void SelectTrailRow(int n);  // 1: the built-in ghost trail
void SelectEffectSlot(int n);
void SelectSoundSlot(int n);  // plays the current theme's sound of that slot
void SelectEffectRow();       // the hovered effect row
void SelectSoundFileRow();    // the hovered sound file, played

void HoverThemeRow(int n);  // -1: the cursor strip
void HoverEffectRow(int n);
void HoverTrailRow(int n);
void HoverSoundFileRow(int n);
void HoverEffectSlot(int n);
void HoverSoundSlot(int n);

// The rows of each list as built: fixed rows and one per entry or file.
int ThemeListRows();
int TrailListRows();
int EffectListRows();
int SoundFileRows();

// A list's rows as a rebuild starts: the selected and hovered rows, whether
// its hover bar shows, and the files of its entry rows in row order.
struct ListRowsBefore {
    int32_t Selected = -2;
    int32_t Hovered = -2;
    bool HoverShown = false;
    std::vector<std::wstring> Files;
};

enum class LibraryListKind { Themes, Effects, Trails, SoundFiles };

// The files the list's entry rows show now: paths, or the sound files' names.
std::vector<std::wstring> ListFiles(LibraryListKind kind);
ListRowsBefore RowsBefore(LibraryListKind kind);

// After a rebuild of the effect, trail or sound-file list: its selected and
// hovered rows follow their files, their bars with them; a row whose file
// is gone becomes -1 and its bar hides.
void KeepRowsByFile(LibraryListKind kind, const ListRowsBefore& before);

// After a rebuild of the theme list: the selected row follows its file, or
// becomes `fallback` when it is gone or there was none (its buttons placed
// again for the new row); the hovered row follows its file or is -2.
void KeepThemeRowsByFile(const ListRowsBefore& before, int fallback);
