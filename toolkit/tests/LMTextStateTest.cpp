/*
 * Tests for LMTextState built from a text string and font settings: what it stores, the font it
 * takes from LMFontCache, and how alignment, given sizes and wrapping set its frame. Draw is
 * checked on a GuardedCanvas DIB, where only the drawn text rectangle, clipped to the DIB, must
 * become alpha 255 with the guards left intact. Further cases draw into a device-dependent bitmap
 * and a null DC, measure the overhang of an italic last letter, and check that the shared scratch
 * DC still has its original font and bitmap selected afterwards.
 */
#include "LMTextState.h"
#include "GuardedMemory.h"
#include "LMDCCache.h"
#include "LMFontCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

constexpr wchar_t kFace[] = L"Tahoma";
constexpr wchar_t kLongText[]
    = L"The quick brown fox jumps over the lazy dog and keeps running far beyond the edge";

// Arguments after the charset are color, alignment, width and height; a width or height of 0
// leaves that dimension to the measured text.
std::unique_ptr<LMTextState> MakeText(
    const wchar_t* text, int alignment = 1, int width = 0, int height = 0, int italic = 0)
{
    return std::make_unique<LMTextState>(L"Text", text, kFace, 10, 0, italic, 0, DEFAULT_CHARSET,
        RGB(0, 0, 0), alignment, width, height);
}

int Alpha(const GuardedCanvas& canvas, int x, int y)
{
    // Alpha sits in the top byte of the 32-bit pixel.
    return static_cast<int>(canvas.Pixel(x, y) >> 24);
}

} // namespace

TEST(LMTextState, StoresTheTextWithRoomAndAFontFromTheCache)
{
    auto state = MakeText(L"Hello");
    EXPECT_EQ(LMStateKindText, state->Kind);
    EXPECT_EQ(L"Hello", state->Text);
    // The stored string keeps at least 256 characters of spare capacity beyond the text.
    EXPECT_GE(state->Text.capacity(), 5u + 256u);
    EXPECT_EQ(1, state->FrameCount);
    EXPECT_EQ(0, state->FrameFlags);
    ASSERT_NE(nullptr, state->Font);
    // The same font settings return the same handle from the cache, so the state shares the cached
    // font.
    EXPECT_EQ(LMFontCache::Instance().GetFont(kFace, 10, 0, 0, 0, DEFAULT_CHARSET, 0), state->Font);
    EXPECT_GT(state->FrameWidth, 0);
    EXPECT_GT(state->FrameHeight, 0);

    // Empty and null text are both stored as a single space.
    EXPECT_EQ(L" ", MakeText(L"")->Text);
    EXPECT_EQ(L" ", MakeText(nullptr)->Text);
}

TEST(LMTextState, AlignmentBecomesADrawTextFormat)
{
    struct Case {
        int alignment;
        int32_t format;
    };
    // Alignments 1, 2 and 4 map to the DrawText formats DT_LEFT (0), DT_CENTER (1) and DT_RIGHT
    // (2); any other value falls back to 0.
    const Case cases[] = { { 1, 0 }, { 2, 1 }, { 4, 2 }, { 0, 0 }, { 3, 0 }, { 8, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(c.format, MakeText(L"A", c.alignment)->AlignmentFormat);
    }
}

TEST(LMTextState, GivenSizesReplaceTheMeasuredOnes)
{
    auto measured = MakeText(L"Hello");
    auto wide = MakeText(L"Hello", 1, 300, 0);
    EXPECT_EQ(300, wide->FrameWidth);
    EXPECT_EQ(measured->FrameHeight, wide->FrameHeight);
    auto both = MakeText(L"Hello", 1, 40, 17);
    EXPECT_EQ(40, both->FrameWidth);
    EXPECT_EQ(17, both->FrameHeight);
    auto heightOnly = MakeText(L"Hello", 1, 0, 17);
    // A height alone leaves the width at 0 instead of measuring it.
    EXPECT_EQ(0, heightOnly->FrameWidth);
    EXPECT_EQ(17, heightOnly->FrameHeight);
}

TEST(LMTextState, AWidthWrapsLongText)
{
    auto oneLine = MakeText(kLongText);
    auto wrapped = MakeText(kLongText, 1, 80, 0);
    EXPECT_GT(oneLine->FrameWidth, 80);
    // Unwrapped, the long text is wider than 80 pixels, so a width of 80 breaks it into more lines
    // and a taller frame.
    EXPECT_GT(wrapped->FrameHeight, oneLine->FrameHeight);
}

TEST(LMTextState, HitsUnlessNeverHit)
{
    auto state = MakeText(L"Hi");
    const int modes[] = { 0, LMHitWholeFrame, LMHitNever, LMHitInnerRect };
    for (int mode : modes) {
        SCOPED_TRACE(mode);
        state->SetHitMode(mode);
        // Every hit mode except LMHitNever reports a hit at (0, 0).
        EXPECT_EQ(mode == LMHitNever ? 0 : 1, state->HitTest(0, 0) ? 1 : 0);
    }
}

// Alpha 255 goes exactly on the text rectangle within the part, and never
// outside the DIB, whichever way its rows run.
TEST(LMTextState, DrawMakesTheTextAreaOpaqueInsideTheDibOnly)
{
    auto state = MakeText(L"Hi", 1, 10, 6);
    struct Case {
        int canvasHeight; // negative: top-down rows
        int dstX, dstY, srcX, srcY, width, height;
        RECT opaque;
    };
    const Case cases[] = {
        { 8, 2, 1, 0, 0, 10, 6, { 2, 1, 12, 7 } }, // the whole frame
        { 8, 2, 1, 3, 2, 4, 3, { 2, 1, 6, 4 } }, // a part
        { 8, -4, -3, 0, 0, 10, 6, { 0, 0, 6, 3 } }, // past the top-left corner
        { -8, 9, 5, 0, 0, 10, 6, { 9, 5, 12, 8 } }, // past the bottom-right corner
        { -8, 1, 2, 2, 1, 6, 4, { 1, 2, 7, 6 } }, // a part, top-down rows
        { 8, 1, 1, 0, 0, 40, 40, { 1, 1, 11, 7 } }, // a part larger than the frame
        { 8, 20, 20, 0, 0, 10, 6, { 0, 0, 0, 0 } }, // wholly outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
            << "canvas height " << c.canvasHeight << ", part at " << c.dstX << "," << c.dstY);
        GuardedCanvas canvas(12, c.canvasHeight);
        EXPECT_EQ(1, state->Draw(canvas.Dc(), c.dstX, c.dstY, c.srcX, c.srcY, c.width, c.height));
        EXPECT_TRUE(canvas.Dib().GuardsIntact());
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 12; ++x) {
                POINT at { x, y };
                // The opaque rectangle is the destination clipped to both the frame size and the
                // canvas: a 40 by 40 part at (1, 1) is limited by the 10 by 6 frame to (1, 1)-(11,
                // 7).
                int expected = PtInRect(&c.opaque, at) ? 255 : 0;
                ASSERT_EQ(expected, Alpha(canvas, x, y)) << "at " << x << "," << y;
            }
        }
    }
}

TEST(LMTextState, DrawLeavesOtherBitmapsAlone)
{
    auto state = MakeText(L"Hi", 1, 10, 6);
    HDC screen = GetDC(nullptr);
    ScopedMemoryDC dc(CreateCompatibleDC(screen));
    ScopedBitmap ddb(CreateCompatibleBitmap(screen, 12, 8));
    ReleaseDC(nullptr, screen);
    ScopedSelectObject select(dc.Get(), ddb.Get());
    // A device-dependent bitmap and a null DC still return 1 from Draw.
    EXPECT_EQ(1, state->Draw(dc.Get(), 0, 0, 0, 0, 10, 6));
    EXPECT_EQ(1, state->Draw(nullptr, 0, 0, 0, 0, 10, 6));
}

// An italic last letter that leans past its advance widens the frame.
TEST(LMTextState, TrailingOverhangWidensTheFrame)
{
    LMTextState italic(L"Text", L"f", kFace, 20, 0, 1, 0, DEFAULT_CHARSET, 0, 1, 20, 10);
    LMTextState upright(L"Text", L"o", kFace, 20, 0, 0, 0, DEFAULT_CHARSET, 0, 1, 20, 10);
    EXPECT_GT(italic.FrameWidth, 20);
    // A given width of 20 stays 20 for an upright "o" but grows for an italic "f".
    EXPECT_EQ(20, upright.FrameWidth);
}

// Measures and draws borrow the toolkit's scratch DC and give it back as
// they found it, so the next user's fonts and bitmaps select and delete.
TEST(LMTextState, MeasuringAndDrawingLeaveTheScratchDCAsTheyFoundIt)
{
    HDC scratch = LMScratchDC();
    ASSERT_NE(nullptr, scratch);
    // Records the objects selected before measuring and drawing, to compare afterwards.
    const HGDIOBJ font = GetCurrentObject(scratch, OBJ_FONT);
    const HGDIOBJ bitmap = GetCurrentObject(scratch, OBJ_BITMAP);
    auto measured = MakeText(L"Measured here", 1, 0, 0, 1);
    GuardedCanvas canvas(40, 20);
    EXPECT_EQ(1, measured->Draw(canvas.Dc(), 0, 0, 0, 0, 30, 12));
    EXPECT_EQ((std::vector<HGDIOBJ> { font, bitmap }),
        (std::vector<HGDIOBJ> { GetCurrentObject(scratch, OBJ_FONT),
            GetCurrentObject(scratch, OBJ_BITMAP) }));
}
