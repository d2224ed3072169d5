#pragma once
// The effects, sounds and trails pages compose the current theme: the
// library item chosen on the right goes into the current theme for the
// mouse event chosen on the left (for trails, the theme takes the chosen
// file's trails). Each writes "CurrentTheme.Trivane" with the themes page's
// writer, shows the new slots at once and tells the engine. An item that
// cannot be read, or a write that fails, is said in a box and changes
// nothing.

// The selected effect theme's first effect, or none for the "None" row,
// into the selected effect slot.
void UseSelectedEffect();
// The selected ".wav" file, or none, as the selected slot's sound.
void UseSelectedSound();
// The selected trail file's trails (none for "None" and the ghost trail),
// and "CurrentTrail" set to its path, "ghost" or "".
void UseSelectedTrail();

// There is no current theme to compose: one box says to choose a cursor
// theme first.
void AskForCursorTheme();
