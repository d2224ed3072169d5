#pragma once
// The panel's dialog on the screen for tests that drive it as a user does:
// built over a library of the test's own, pointed at with real mouse input,
// read back from the screen and photographed.

#include "CQVSliderObj.h"
#include "LMObjGlobals.h"
#include "LibraryRows.h"
#include "LibraryTestSupport.h"
#include "MainDialogTestSupport.h"
#include "MessagePump.h"
#include "MouseInput.h"
#include "PanelShell.h"
#include "ScreenCapture.h"
#include "TextContrast.h"
#include "TextFit.h"

#include <functional>
#include <memory>

// The two themes' pictures, one colour each (0xRRGGBB).
constexpr uint32_t kAspen = 0xE0307A, kJuniper = 0x2F9FD0;
constexpr int kTolerance = 2;
constexpr POINT kAway{1270, 1010};
// Where every page panel shows its own picture, in its left margin.
constexpr POINT kPlainSpot{5, 300};

TestCursor FlatCursor(uint32_t rgb);
uint32_t SkinPixel(int pngId, int x, int y);
uint32_t ScreenPixel(POINT at);
// A point of an object on the screen, in the object's own coordinates.
POINT At(const LMObj* object, int x, int y);
POINT Centre(const LMObj* object);
// The object's visible rectangle on the screen, grown by margin on each side.
RECT ScreenRectOf(const LMObj* object, int margin = 0);
// Whether the object's point shows the skin picture's point.
bool ShowsSkin(const LMObj* object, POINT at, int pngId, POINT inPicture);

class PanelScreen : public MainDialogTest {
protected:
    void SetUp() override;

    // Aspen and Juniper (one colour each), the effect theme Ripples, the
    // trail theme Dots and the sound Click.wav.
    void WriteLibrary();
    // The sample themes and sounds the package installs, the default theme
    // applied as the current one with a quick second click on its row.
    void WriteSampleLibraryAndApplyItsTheme();
    void Open();
    CQVObj* Control(int id) const { return FindControl(PanelShell.Root.get(), id); }
    const LMObj* Slider(int id) const;
    // The pointer leaves the dialog; Wine tells the window a moment later.
    void MoveAway();
    // A side tab clicked, and the page faded in.
    void ShowPage(int tab);
    void Click(const LMObj* object);
    // A theme row of the list, 62 pixels each, row 0 for no theme.
    POINT ThemeRow(int row) const;
    void Screenshot(const wchar_t* name);
    int ColourOn(const LMObj* area, uint32_t rgb) const;
    // Every text shown now on what lies under it; `view` names them.
    void ExpectTextsRead(const char* view);
    // Opens the library and shows each page, sub-tab and dialog view
    // in turn, handing each to `check` under its name.
    void WalkEveryView(const std::function<void(const char*)>& check);
};
