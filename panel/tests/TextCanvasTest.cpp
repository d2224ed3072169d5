// Text canvases take turns on the thread's memory DC: a canvas made while
// another holds it draws on a DC of its own, and both draw what a canvas
// alone draws.

#include "TextCanvas.h"
#include "LMFontCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint32_t> PixelsOf(const TextCanvas& canvas)
{
    const PixelView& view = canvas.Pixels();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < view.Height; ++y)
        pixels.insert(pixels.end(), view.Row(y), view.Row(y) + view.Width);
    return pixels;
}

std::vector<uint32_t> DrawnAlone(const wchar_t* text, HFONT font)
{
    TextCanvas canvas(text, font, 0, 0, 0, 1, 0);
    EXPECT_TRUE(canvas.Draw(RGB(0, 0, 255), RGB(0, 0, 0)));
    return PixelsOf(canvas);
}

}  // namespace

TEST(TextCanvas, CanvasesAliveTogetherDrawWhatEachDrawsAlone)
{
    HFONT font = LMFontCache::Instance().GetFont(L"Tahoma", 11, 1, 0, 0, 0, 0);
    ASSERT_NE(nullptr, font);
    const std::vector<uint32_t> first = DrawnAlone(L"Aspen", font);
    const std::vector<uint32_t> second = DrawnAlone(L"Birch grove", font);
    ASSERT_NE(first, second);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TextCanvas outer(L"Aspen", font, 0, 0, 0, 1, 0);
        TextCanvas inner(L"Birch grove", font, 0, 0, 0, 1, 0);
        ASSERT_TRUE(outer.Ready() && inner.Ready());
        EXPECT_TRUE(inner.Draw(RGB(0, 0, 255), RGB(0, 0, 0)));
        EXPECT_TRUE(outer.Draw(RGB(0, 0, 255), RGB(0, 0, 0)));
        EXPECT_EQ(first, PixelsOf(outer));
        EXPECT_EQ(second, PixelsOf(inner));
    }
    EXPECT_EQ(first, DrawnAlone(L"Aspen", font)) << "the shared DC is free again";
}
