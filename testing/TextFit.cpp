/*
 * Checks that each shown text's ink stays inside its own box. ExpectTextsFit copies the windows'
 * client area once with every text shown, then for each text hides it, copies again and shows it.
 * PlaceInk takes the pixels that changed as that text's ink. It counts those outside its box,
 * those on an edge where an ancestor cut the box, and those inside the box of an unrelated text.
 * Settle runs between the steps so each copy shows finished drawing.
 */
#include "TextFit.h"

#include "LMObj.h"
#include "LMTextState.h"
#include "MessagePump.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace {

bool Contains(const RECT& box, LONG x, LONG y)
{
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

bool Related(const LMObj* a, const LMObj* b)
{
    // Texts in one ancestor line are related in either direction; overlaps between them are not
    // counted.
    for (const LMObj* up = a; up; up = up->Parent)
        if (up == b)
            return true;
    for (const LMObj* up = b; up; up = up->Parent)
        if (up == a)
            return true;
    return false;
}

// Another text's box the point lies in; null when none.
const LMObj* NeighbourAt(const ShownText& text, const std::vector<ShownText>& texts, LONG x, LONG y)
{
    for (const ShownText& other : texts) {
        if (!Related(text.Object, other.Object) && Contains(other.Box, x, y))
            return other.Object;
    }
    return nullptr;
}

// On a side the box was cut: the point lies on that side's outer line.
bool OnCutEdge(const RECT& box, const RECT& whole, LONG x, LONG y)
{
    // A side counts as cut only where the clipped box lies inside the whole rect: box left 20 with
    // whole left 10 makes ink at x 20 cut off.
    return (box.left > whole.left && x == box.left) ||
           (box.right < whole.right && x == box.right - 1) ||
           (box.top > whole.top && y == box.top) ||
           (box.bottom < whole.bottom && y == box.bottom - 1);
}

// The object's own rectangle on the screen, its ancestors' cut aside.
RECT WholeRect(const LMObj& object)
{
    // Unlike ScreenRectOfObject, this neither clips to ancestors nor checks that the window is
    // visible.
    auto* self = const_cast<LMObj*>(&object);
    int x = 0, y = 0;
    self->GetScreenOffset(&x, &y);
    RECT whole{x, y, x + object.VisibleWidth, y + object.VisibleHeight};
    if (LMObj* holder = self->FindWindowObj(); holder && holder->Window)
        MapWindowPoints(holder->Window, HWND_DESKTOP, reinterpret_cast<POINT*>(&whole), 2);
    return whole;
}

RECT ClientOnScreen(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

RECT ScreenArea(const std::vector<HWND>& windows)
{
    // Starting from an empty rect works, as UnionRect returns the other rect when one is empty.
    RECT all{};
    for (HWND window : windows) {
        const RECT client = ClientOnScreen(window);
        UnionRect(&all, &all, &client);
    }
    return all;
}

// The text with its box cut to its window's client area too.
ShownText CutToWindow(const ShownText& text)
{
    ShownText cut = text;
    if (LMObj* holder = text.Object->FindWindowObj(); holder && holder->Window) {
        const RECT client = ClientOnScreen(holder->Window);
        IntersectRect(&cut.Box, &text.Box, &client);
    }
    return cut;
}

// Lets the windows draw what changed: deferred redraws first, then any paint
// still due.
void Settle(const std::vector<HWND>& windows)
{
    PumpMessagesFor(30);
    // RDW_UPDATENOW paints what is already invalid without invalidating more.
    for (HWND window : windows)
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

std::string Caption(const LMObj& object)
{
    const auto* text = dynamic_cast<const LMTextState*>(object.CurrentState);
    if (!text)
        return "(picture text)";
    std::string narrow;
    for (wchar_t c : text->Text)
        narrow += c < 128 ? static_cast<char>(c) : '?';
    return "\"" + narrow + "\"";
}

}  // namespace

TextInk PlaceInk(const DibCanvas& shown, const DibCanvas& hidden, const RECT& area,
                 const RECT& whole, const ShownText& text, const std::vector<ShownText>& texts)
{
    TextInk ink;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            // A pixel that changed by more than 8 in a channel between the copies is ink of this
            // text; both copies cover the same area, so their sizes match.
            if (NearColour(shown.Pixel(x, y), hidden.Pixel(x, y), 8))
                continue;
            const LONG sx = area.left + x, sy = area.top + y;
            const RECT dot{sx, sy, sx + 1, sy + 1};
            UnionRect(&ink.Extent, &ink.Extent, &dot);
            // The tests run in order, so each pixel falls into at most one count.
            if (!Contains(text.Box, sx, sy)) {
                ++ink.OutsideBox;
            } else if (OnCutEdge(text.Box, whole, sx, sy)) {
                ++ink.CutOff;
            } else if (const LMObj* neighbour = NeighbourAt(text, texts, sx, sy)) {
                ++ink.OverOthers;
                // Only the first neighbour found is kept for the message.
                if (!ink.Neighbour)
                    ink.Neighbour = neighbour;
            }
        }
    }
    return ink;
}

HWND WindowOverText(const ShownText& text)
{
    LMObj* holder = text.Object->FindWindowObj();
    if (!holder || !holder->Window)
        return nullptr;
    // Any visible child window of the holder whose rectangle meets the text's box is returned.
    for (HWND child = GetWindow(holder->Window, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT over{};
        GetWindowRect(child, &over);
        if (IsWindowVisible(child) && IntersectRect(&over, &over, &text.Box))
            return child;
    }
    return nullptr;
}

void ExpectTextsFit(const std::vector<ShownText>& texts, const std::vector<HWND>& windows,
                    const char* view)
{
    ASSERT_FALSE(texts.empty()) << view;
    const RECT area = ScreenArea(windows);
    Settle(windows);
    std::unique_ptr<DibCanvas> shown = CopyScreen(area);
    std::printf("%s: %zu texts\n", view, texts.size());
    for (const ShownText& listed : texts) {
        // The box is cut to the client area first, so parts beyond the window are not judged.
        const ShownText text = CutToWindow(listed);
        text.Object->Hide();
        Settle(windows);
        std::unique_ptr<DibCanvas> hidden = CopyScreen(area);
        text.Object->Show();
        Settle(windows);
        const TextInk ink = PlaceInk(*shown, *hidden, area, WholeRect(*text.Object), text, texts);
        char line[256];
        std::snprintf(line, sizeof(line),
                      "%s: %s box (%ld, %ld)-(%ld, %ld), ink (%ld, %ld)-(%ld, %ld): %d past "
                      "its box, %d cut off, %d over %s",
                      view, Caption(*text.Object).c_str(), text.Box.left, text.Box.top,
                      text.Box.right, text.Box.bottom, ink.Extent.left, ink.Extent.top,
                      ink.Extent.right, ink.Extent.bottom, ink.OutsideBox, ink.CutOff,
                      ink.OverOthers,
                      ink.Neighbour ? Caption(*ink.Neighbour).c_str() : "no other text");
        EXPECT_EQ(0, ink.OutsideBox + ink.CutOff + ink.OverOthers) << line;
        EXPECT_EQ(nullptr, WindowOverText(text)) << line << " under a window";
    }
}

std::wstring ViewScreenshotName(const char* program, const char* view)
{
    std::wstring name;
    // Program characters are widened one byte at a time.
    for (const char* c = program; *c; ++c)
        name += static_cast<wchar_t>(*c);
    // Each run of letters and digits in view becomes a part after a hyphen, and other characters
    // only separate: "Main" with "Play list" gives Main-Play-list.png.
    bool gap = true;
    for (const char* c = view; *c; ++c) {
        const bool letter = std::isalnum(static_cast<unsigned char>(*c)) != 0;
        if (letter && gap)
            name += L'-';
        if (letter)
            name += static_cast<wchar_t>(*c);
        gap = !letter;
    }
    return name + L".png";
}
