/*
 * Screen helpers for the panel's on-screen tests. An object's own coordinates are turned into
 * screen points through its holding window and screen offset, and the pixels read there are
 * compared with skin pictures. The fixture writes a small theme library and opens and foregrounds
 * the dialog. It drives the dialog with real mouse input, each click followed by moving the
 * pointer away and waiting for the dialog to settle.
 */
#include "PanelScreen.h"

#include "SampleLibrary.h"
#include "SkinImages.h"
#include "SoundFixtures.h"

TestCursor FlatCursor(uint32_t rgb)
{
    TestCursor cursor;
    // The alpha byte is forced opaque over the 0xRRGGBB colour; 0x2F9FD0 becomes 0xFF2F9FD0.
    cursor.Colour = 0xFF000000u | rgb;
    return cursor;
}

uint32_t SkinPixel(int pngId, int x, int y)
{
    std::unique_ptr<LMBitmap> bitmap(LoadSkinBitmap(pngId));
    // Only the low 24 bits are kept; when the skin bitmap does not load, the result lies outside
    // that 24-bit range.
    return bitmap ? *bitmap->PixelAt(x, y) & 0xFFFFFF : 0xDEADBEEF;
}

uint32_t ScreenPixel(POINT at)
{
    // A one-pixel copy of the screen at the point, masked to its RGB.
    return CopyScreen(RECT{at.x, at.y, at.x + 1, at.y + 1})->Pixel(0, 0) & 0xFFFFFF;
}

POINT At(const LMObj* object, int x, int y)
{
    // The screen offset is taken within the holding window's client area, so ClientToScreen on
    // that window gives screen coordinates; const_cast is needed because both calls take a
    // non-const object.
    auto* holder = const_cast<LMObj*>(object)->FindWindowObj();
    int offsetX = 0, offsetY = 0;
    const_cast<LMObj*>(object)->GetScreenOffset(&offsetX, &offsetY);
    POINT point{offsetX + x, offsetY + y};
    ClientToScreen(holder->Window, &point);
    return point;
}

POINT Centre(const LMObj* object)
{
    return At(object, object->VisibleWidth / 2, object->VisibleHeight / 2);
}

RECT ScreenRectOf(const LMObj* object, int margin)
{
    const POINT corner = At(object, 0, 0);
    // An object at (100, 200), 50 by 20, with margin 24 gives {76, 176, 174, 244}.
    return {corner.x - margin, corner.y - margin, corner.x + object->VisibleWidth + margin,
            corner.y + object->VisibleHeight + margin};
}

bool ShowsSkin(const LMObj* object, POINT at, int pngId, POINT inPicture)
{
    return NearColour(ScreenPixel(At(object, at.x, at.y)),
                      SkinPixel(pngId, inPicture.x, inPicture.y), kTolerance);
}

void PanelScreen::SetUp()
{
    MainDialogTest::SetUp();
    // The pointer starts off the dialog, so no hover state carries into a test.
    MoveMouseTo(kAway);
}

void PanelScreen::WriteLibrary()
{
    ASSERT_TRUE(
        SaveTestTheme(themes_.File(L"Aspen.Trivane"), *NamedTheme(L"Aspen", {FlatCursor(kAspen)})));
    ASSERT_TRUE(SaveTestTheme(themes_.File(L"Juniper.Trivane"),
                              *NamedTheme(L"Juniper", {FlatCursor(kJuniper)})));
    ASSERT_TRUE(
        SaveTestTheme(themes_.File(L"Ripples.Trivane"), *SpriteTheme(L"Ripples", {0, 3}, {})));
    ASSERT_TRUE(SaveTestTheme(themes_.File(L"Dots.Trivane"), *SpriteTheme(L"Dots", {}, {0})));
    const std::string wave = MakeWave(64);
    ASSERT_TRUE(WriteBytesToFile(sounds_.File(L"Click.wav"), wave.data(), wave.size()));
}

void PanelScreen::WriteSampleLibraryAndApplyItsTheme()
{
    ASSERT_TRUE(WriteSampleLibrary(themes_.Path(), sounds_.Path()));
    Open();
    // Two clicks straight after each other make a quick second click, which applies row 1's theme;
    // the wait lets PanelCurrentTheme appear.
    ClickMouse(ThemeRow(1));
    ClickMouse(ThemeRow(1));
    ASSERT_TRUE(PumpMessagesUntil([] { return PanelCurrentTheme != nullptr; }, 3000));
    // Its busy pointers move on: the dialog is never still.
    MoveMouseTo(kAway);
}

void PanelScreen::Open()
{
    ASSERT_NE(nullptr, OpenDialog());
    // The dialog is shown and brought to the foreground first, so that mouse input lands on it.
    ShowWindow(dialog_, SW_SHOW);
    SetForegroundWindow(dialog_);
    ASSERT_TRUE(WaitUntilStill(dialog_));
}

const LMObj* PanelScreen::Slider(int id) const
{
    return FindSlider(PanelShell.Root.get(), id);
}

void PanelScreen::MoveAway()
{
    MoveMouseTo(kAway);
    // The hover is given up to 1000 ms to clear before the dialog must go still.
    PumpMessagesUntil([] { return HoveredObject == nullptr; }, 1000);
    EXPECT_TRUE(WaitUntilStill(dialog_));
}

void PanelScreen::ShowPage(int tab)
{
    ClickMouse(Centre(Library.SideTabs[static_cast<size_t>(tab)]));
    MoveAway();
}

void PanelScreen::Click(const LMObj* object)
{
    ClickMouse(Centre(object));
    MoveAway();
}

POINT PanelScreen::ThemeRow(int row) const
{
    // Each row is 62 pixels tall and the point sits at its middle, 300 pixels in: row 2 gives y =
    // 155.
    return At(Library.ThemeList.Container, 300, row * 62 + 31);
}

void PanelScreen::Screenshot(const wchar_t* name)
{
    EXPECT_TRUE(WriteScreenshot(name, *CopyClientFromScreen(dialog_)));
}

int PanelScreen::ColourOn(const LMObj* area, uint32_t rgb) const
{
    return FindColourOnScreen(ScreenRectOf(area), rgb).Count;
}

void PanelScreen::ExpectTextsRead(const char* view)
{
    // Texts are read only once fades and other movement have ended.
    ASSERT_TRUE(WaitUntilStill(dialog_));
    ::ExpectTextsRead(ShownTexts(PanelShell.Root.get()), {dialog_}, view);
}
