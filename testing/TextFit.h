#pragma once
// Whether each shown text stays in its place: the pixels a text draws (its
// ink: what changes on the screen when the text alone is hidden) against its
// box (its object's rectangle cut to its ancestors and window) and against
// the boxes of the other texts.

#include "DibCanvas.h"
#include "TextContrast.h"

#include <windows.h>

#include <string>
#include <vector>

// Where a text's ink falls wrong: pixels past its own box, pixels on a side
// of the box where an ancestor or the window cut the text, and pixels inside
// another text's box (the text's own ancestors and descendants aside).
struct TextInk {
    RECT Extent{};  // the ink's bounding rectangle on the screen; empty when none
    int OutsideBox = 0;
    int CutOff = 0;
    int OverOthers = 0;
    const LMObj* Neighbour = nullptr;  // the first text whose box the ink enters
};

// The ink's place against the boxes: `shown` and `hidden` are copies of
// `area` with the text shown and hidden; `whole` is the text object's
// rectangle on the screen before any cut.
TextInk PlaceInk(const DibCanvas& shown, const DibCanvas& hidden, const RECT& area,
                 const RECT& whole, const ShownText& text, const std::vector<ShownText>& texts);

// The visible child window of the text's window that lies over part of the
// text's box (a Windows control drawn over it); null when none.
HWND WindowOverText(const ShownText& text);

// Hides each text in turn and reads its ink from the screen over the windows;
// expects no ink past its box, none on a cut edge and none over another
// text's box, and no child window over the box. Prints each
// text that fails with its box and ink after `view`.
void ExpectTextsFit(const std::vector<ShownText>& texts, const std::vector<HWND>& windows,
                    const char* view);

// A screenshot's name for a view: "panel" and "settings, shadow" give
// "panel-settings-shadow.png".
std::wstring ViewScreenshotName(const char* program, const char* view);
