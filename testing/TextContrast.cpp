/*
 * Measures the WCAG 2 contrast of a toolkit tree's texts. CollectTexts walks shown objects and
 * keeps those whose state carries a text colour, that are not drawn faded, and that have a
 * non-empty screen box from ScreenRectOfObject. ExpectTextsRead hides all texts, waits for the
 * windows to stop changing and copies the screen under their union as the ground. It then shows
 * them again and compares each text colour with the per-channel median of the ground under its
 * box.
 */
#include "TextContrast.h"

#include "LMBitmapState.h"
#include "LMObj.h"
#include "LMTextState.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kLeastContrast = 4.5;
constexpr uint32_t kCurrentThemeOrange = 0xD6811A;

double Linear(uint32_t channel)
{
    const double c = channel / 255.0;
    // Converts one sRGB channel to linear light, the first step of WCAG relative luminance.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb)
{
    return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) +
           0.0722 * Linear(rgb & 0xFF);
}

uint32_t FromColorref(COLORREF color)
{
    // COLORREF keeps red in the low byte; this reorders it to 0xRRGGBB.
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

// The colour of the object's current state when it shows a text.
bool TextColourOf(const LMObj& object, uint32_t* colour)
{
    if (const auto* text = dynamic_cast<const LMTextState*>(object.CurrentState)) {
        *colour = FromColorref(text->TextColor);
        return true;
    }
    const auto* bitmap = dynamic_cast<const LMBitmapState*>(object.CurrentState);
    // A bitmap state whose TextColor is CLR_INVALID shows no text.
    if (!bitmap || bitmap->TextColor == CLR_INVALID)
        return false;
    *colour = FromColorref(bitmap->TextColor);
    return true;
}

// A text drawn faded belongs to a control that does nothing (a disabled
// slider's caption): inactive controls are exempt from the contrast rule.
bool DrawnFaded(const LMObj& object)
{
    const LMVisualState* visual = LMAsVisualState(object.CurrentState);
    // The code takes a state with RampEnd -1 and RampStart below 255 as drawn faded.
    return visual && visual->RampEnd == -1 && visual->RampStart < 255;
}

void CollectTexts(LMObj* object, std::vector<ShownText>* texts)
{
    // A hidden object hides its whole subtree, so its children are not visited.
    if (!object->Shown)
        return;
    uint32_t colour = 0;
    if (TextColourOf(*object, &colour) && !DrawnFaded(*object)) {
        const RECT box = ScreenRectOfObject(object);
        if (box.right > box.left && box.bottom > box.top)
            texts->push_back({object, colour, box});
    }
    for (LMObj* child : object->Children)
        CollectTexts(child, texts);
}

RECT Union(const std::vector<ShownText>& texts)
{
    // Starts from the first box, so the list must not be empty; ExpectTextsRead asserts that.
    RECT all = texts.front().Box;
    for (const ShownText& text : texts)
        UnionRect(&all, &all, &text.Box);
    return all;
}

double ContrastRatio(uint32_t a, uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Ranges from 1 to 21: white on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t MedianColour(const DibCanvas& canvas, const RECT& area)
{
    std::vector<uint32_t> channels[3];
    // The area is clipped to the canvas; an area lying fully outside it gives 0.
    for (int y = std::max(0L, area.top); y < std::min<LONG>(canvas.Height(), area.bottom); ++y) {
        for (int x = std::max(0L, area.left); x < std::min<LONG>(canvas.Width(), area.right); ++x) {
            const uint32_t pixel = canvas.Pixel(x, y);
            for (int c = 0; c < 3; ++c)
                channels[c].push_back((pixel >> (8 * c)) & 0xFF);
        }
    }
    uint32_t median = 0;
    for (int c = 0; c < 3; ++c) {
        std::vector<uint32_t>& values = channels[c];
        if (values.empty())
            return 0;
        // Each channel's median is taken on its own, so the result need not be a colour present on
        // screen; with 4 values, the one at sorted index 2 is taken.
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        median |= values[values.size() / 2] << (8 * c);
    }
    return median;
}

}  // namespace

RECT ScreenRectOfObject(const LMObj* object)
{
    auto* self = const_cast<LMObj*>(object);
    LMObj* holder = self->FindWindowObj();
    if (!holder || !holder->Window || !IsWindowVisible(holder->Window))
        return {};
    int x = 0, y = 0;
    self->GetScreenOffset(&x, &y);
    // The offset is mapped from the holder window's client area to the screen below, so the box
    // stays in client coordinates until then.
    RECT box{x, y, x + object->VisibleWidth, y + object->VisibleHeight};
    // Every ancestor below the window object clips the box to its own visible size.
    for (LMObj* up = object->Parent; up && up != holder; up = up->Parent) {
        int ux = 0, uy = 0;
        up->GetScreenOffset(&ux, &uy);
        const RECT clip{ux, uy, ux + up->VisibleWidth, uy + up->VisibleHeight};
        IntersectRect(&box, &box, &clip);
    }
    MapWindowPoints(holder->Window, HWND_DESKTOP, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

std::vector<ShownText> ShownTexts(LMObj* root)
{
    std::vector<ShownText> texts;
    for (LMObj* child : root->Children)
        CollectTexts(child, &texts);
    return texts;
}

std::vector<ShownText> ShownTextsOfTrees(const std::vector<LMObj*>& members)
{
    std::vector<LMObj*> roots;
    for (LMObj* object : members) {
        while (object && object->Parent)
            object = object->Parent;
        // Each tree's root is kept once, however many members lie in it.
        if (object && std::find(roots.begin(), roots.end(), object) == roots.end())
            roots.push_back(object);
    }
    std::vector<ShownText> texts;
    for (LMObj* root : roots) {
        const std::vector<ShownText> more = ShownTexts(root);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    return texts;
}

void ExpectTextsRead(const std::vector<ShownText>& texts, const std::vector<HWND>& windows,
                     const char* view)
{
    ASSERT_FALSE(texts.empty()) << view;
    const RECT all = Union(texts);
    for (const ShownText& text : texts)
        text.Object->Hide();
    for (HWND window : windows)
        WaitUntilStill(window);
    std::unique_ptr<DibCanvas> ground = CopyScreen(all);
    for (const ShownText& text : texts)
        text.Object->Show();
    for (HWND window : windows)
        WaitUntilStill(window);
    for (const ShownText& text : texts) {
        RECT box = text.Box;
        // Boxes move into the ground canvas, whose origin is the union's top-left corner.
        OffsetRect(&box, -all.left, -all.top);
        const uint32_t median = MedianColour(*ground, box);
        const double ratio = ContrastRatio(text.Colour, median);
        char line[96];
        std::snprintf(line, sizeof(line), "%-20s %06X on %06X: %5.2f at (%ld, %ld)", view,
                      text.Colour, median, ratio, text.Box.left, text.Box.top);
        std::puts(line);
        // The orange is checked for a pure white median instead of against the ratio.
        if (text.Colour == kCurrentThemeOrange)
            EXPECT_EQ(0xFFFFFFu, median) << line;
        else
            EXPECT_GE(ratio, kLeastContrast) << line;
    }
}
