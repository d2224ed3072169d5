/*
 * Tests LMBitmapState, which draws one frame of a bitmap strip laid out left to right. The state
 * holds one reference to the bitmap, and SetFrames splits the strip into frames. CurrentFrame,
 * with the reverse flag, picks which slice is the source. Opacity can ramp from frame to frame,
 * and hit tests depend on a mode and on insets. States can be copied deeply or shallowly, and a
 * resize keeps each frame separate. The drawing cases run once through the default blend and once
 * inside a SoftwareBlendScope. Strip and target memory sit between guard bytes, so a frame or part
 * that falls outside shows up as a changed guard.
 */
#include "LMBitmapState.h"
#include "BitmapFixtures.h"
#include "DibCanvas.h"
#include "SoftwareBlendScope.h"
#include "GuardedMemory.h"
#include "LMProcs.h"
#include "LMToolkit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Records what the process writes with OutputDebugString while it lives.
class DebugOutputRecorder
{
public:
    // The handler is registered first in the chain, so it sees OutputDebugString's exception
    // before any others. The list is cleared so that it holds only what was written while this
    // recorder lives.
    DebugOutputRecorder()
        : handler_(AddVectoredExceptionHandler(1, &Record))
    {
        Messages().clear();
    }
    // Only the handler is removed. Messages() can still be read after the recorder is gone.
    ~DebugOutputRecorder() { RemoveVectoredExceptionHandler(handler_); }
    // Record is a static callback with no this pointer, so the list lives in a function-local
    // static. That makes it shared by every recorder: two live recorders would both append to it.
    static std::vector<std::string>& Messages()
    {
        static std::vector<std::string> messages;
        return messages;
    }

private:
    // OutputDebugStringA raises DBG_PRINTEXCEPTION_C, with the text pointer in parameter 1.
    // Returning EXCEPTION_CONTINUE_SEARCH lets normal handling go on, so the output still reaches
    // any debugger.
    static LONG CALLBACK Record(EXCEPTION_POINTERS* info)
    {
        const EXCEPTION_RECORD* record = info->ExceptionRecord;
        if (record->ExceptionCode == DBG_PRINTEXCEPTION_C && record->NumberParameters >= 2)
            Messages().emplace_back(reinterpret_cast<const char*>(record->ExceptionInformation[1]));
        return EXCEPTION_CONTINUE_SEARCH;
    }
    void* handler_;
};

// Gives each frame its own opaque colour through the first (blue) channel: frame 0 is 40 and frame
// 3 is 160. The uint8_t cast wraps from frame 6 on (280 becomes 24).
uint32_t FrameColor(int frame)
{
    return Bgra(static_cast<uint8_t>(40 * (frame + 1)), 0x11, 0x22, 0xFF);
}

// Frames of one opaque colour each, laid out left to right.
void PaintFrames(LMBitmap& bitmap, int frames)
{
    // Integer division: a 12-wide bitmap with 4 frames gives 3 columns per frame. If the width is
    // not a multiple of the frame count, the leftover columns get the colour of a frame index past
    // the last.
    int frameWidth = bitmap.Width / frames;
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x)
            *bitmap.PixelAt(x, y) = FrameColor(x / frameWidth);
    }
}

// Shift 0 reads the blue channel, the one FrameColor and the ramp test vary.
int Channel(uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}

} // namespace

// The state holds exactly one reference while it lives. After the test's own AddRef, destroying
// the state brings the count back to 1, which the final Release then drops. Before SetFrames the
// state reports a single frame covering the whole bitmap, with no flags.
TEST(LMBitmapState, HoldsOneReferenceAndTakesTheBitmapSize)
{
    auto* bitmap = new LMBitmap(90, 20, LMBitmapHasAlpha);
    {
        LMBitmapState state(L"Default", bitmap);
        EXPECT_EQ(1, bitmap->RefCount);
        EXPECT_EQ(LMStateKindBitmap, state.Kind);
        EXPECT_EQ(1, state.FrameCount);
        EXPECT_EQ(90, state.FrameWidth);
        EXPECT_EQ(20, state.FrameHeight);
        EXPECT_EQ(0, state.FrameFlags);
        bitmap->AddRef();
    }
    EXPECT_EQ(1, bitmap->RefCount);
    bitmap->Release();
}

// 90 / 3 gives frames 30 wide, so frame 2 starts at 2 * 30 = 60. Setting one frame returns 0,
// restores the full width and stops animation, but the interval and flags keep their earlier
// values of 40 and LMFrameLoop.
TEST(LMBitmapStateSetFrames, SplitsTheStrip)
{
    LMBitmapState state(L"Default", new LMBitmap(90, 20, LMBitmapHasAlpha));
    EXPECT_EQ(1, state.SetFrames(3, 40, LMFrameLoop));
    EXPECT_EQ(30, state.FrameWidth);
    EXPECT_EQ(3, state.Bitmap->FrameCount);
    EXPECT_EQ(1, state.Animated);
    state.CurrentFrame = 2;
    EXPECT_EQ(60, state.GetFrameOffset());

    EXPECT_EQ(0, state.SetFrames(1, 70, LMFramePingPong));
    EXPECT_EQ(90, state.FrameWidth);
    EXPECT_EQ(1, state.FrameCount);
    EXPECT_EQ(1, state.Bitmap->FrameCount);
    EXPECT_EQ(0, state.Animated);
    EXPECT_EQ(40, state.FrameInterval);
    EXPECT_EQ(LMFrameLoop, state.FrameFlags);

    // A zero or negative count acts like 1, and it also resets a stale FrameCount on the bitmap.
    const int counts[] = { 0, -3 };
    for (int count : counts) {
        SCOPED_TRACE(count);
        state.Bitmap->FrameCount = 5;
        EXPECT_EQ(0, state.SetFrames(count, 70, 0));
        EXPECT_EQ(1, state.Bitmap->FrameCount);
        EXPECT_EQ(90, state.FrameWidth);
    }
}

// With LMFrameSeparate the frame keeps the full 90 width, the bitmap counts one frame, and the
// offset stays 0 for any current frame.
TEST(LMBitmapStateSetFrames, SeparateFramesKeepTheWholeBitmap)
{
    LMBitmapState state(L"Default", new LMBitmap(90, 20, LMBitmapHasAlpha));
    EXPECT_EQ(1, state.SetFrames(3, 40, LMFrameSeparate));
    EXPECT_EQ(1, state.SeparateFrames);
    EXPECT_EQ(90, state.FrameWidth);
    EXPECT_EQ(1, state.Bitmap->FrameCount);
    state.CurrentFrame = 2;
    EXPECT_EQ(0, state.GetFrameOffset());
}

// With a null bitmap every call returns 0, and a deep copy is left with no bitmap either.
TEST(LMBitmapState, WithoutBitmapNothingIsDone)
{
    LMBitmapState state(L"Default", nullptr);
    DibCanvas canvas(4, 4);
    EXPECT_EQ(0, state.SetFrames(3, 40, 0));
    EXPECT_EQ(0, state.Animated);
    EXPECT_EQ(0, state.DrawFrame(canvas.Dc(), 0, 0, 0, 0, 4, 4, 255));
    EXPECT_EQ(0, state.Draw(canvas.Dc(), 0, 0, 0, 0, 4, 4));
    state.SetHitMode(LMHitWholeFrame);
    EXPECT_EQ(0, state.HitTest(0, 0));
    LMBitmapState copy(L"Copy", state, true);
    EXPECT_EQ(nullptr, copy.Bitmap);
}

// The expected opacities equal 200 - (200 * frame) / 3 with the division truncated: 200 - 66 = 134
// and 200 - 133 = 67. The blue drawn at draw opacity 128 is opacity * 128 / 255 truncated, for
// example 134 * 128 / 255 gives 67. The GDI path is allowed to be off by 1.
TEST(LMBitmapStateDraw, RampOpacityPerFrame)
{
    const int opacities[] = { 200, 134, 67, 0 };
    const int effective[] = { 100, 67, 33, 0 };
    auto* bitmap = MakeBitmap(8, 1, LMBitmapHasAlpha | LMBitmapPremultiplied).release();
    for (int x = 0; x < 8; ++x)
        *bitmap->PixelAt(x, 0) = Bgra(255, 0, 0, 255);
    LMBitmapState state(L"Default", bitmap);
    state.SetFrames(4, 50, 0);
    state.RampStart = 200;
    state.RampEnd = 0;
    for (int software = 0; software < 2; ++software) {
        std::unique_ptr<SoftwareBlendScope> scope;
        if (software)
            scope = std::make_unique<SoftwareBlendScope>();
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " software " << software);
            state.CurrentFrame = frame;
            EXPECT_EQ(opacities[frame], state.FrameOpacity());
            DibCanvas canvas(2, 1);
            EXPECT_EQ(1, state.DrawFrame(canvas.Dc(), 0, 0, 0, 0, 2, 1, 128));
            int blue = Channel(canvas.Pixel(1, 0), 0);
            if (software)
                EXPECT_EQ(effective[frame], blue);
            else
                EXPECT_LE(std::abs(effective[frame] - blue), 1) << "blue " << blue;
        }
    }
}

// The strip is 12x2 with 4 frames of 3 columns each. LMFrameReverse maps CurrentFrame c to strip
// frame 3 - c. The source starts 1 column into the frame, and both checked pixels must come from
// that frame alone.
TEST(LMBitmapStateDraw, SourceIsTheCurrentFrameOfTheStrip)
{
    auto* bitmap = MakeBitmap(12, 2, LMBitmapHasAlpha | LMBitmapPremultiplied).release();
    PaintFrames(*bitmap, 4);
    LMBitmapState state(L"Default", bitmap);
    state.SetFrames(4, 50, LMFrameReverse);
    for (int current = 0; current < 4; ++current) {
        SCOPED_TRACE(current);
        state.CurrentFrame = current;
        DibCanvas canvas(2, 2);
        EXPECT_EQ(1, state.Draw(canvas.Dc(), 0, 0, 1, 0, 2, 2));
        EXPECT_EQ(FrameColor(3 - current), canvas.Pixel(0, 1));
        EXPECT_EQ(FrameColor(3 - current), canvas.Pixel(1, 0));
    }
}

// PlainCopy copies a non-premultiplied pixel with alpha 128 exactly as it is, and it does not
// premultiply the bitmap in place.
TEST(LMBitmapStateDraw, PlainCopyLeavesThePixelsAsTheyAre)
{
    auto* bitmap = MakeBitmap(1, 1, LMBitmapHasAlpha, { Bgra(200, 100, 50, 128) }).release();
    LMBitmapState state(L"Default", bitmap);
    state.PlainCopy = 1;
    DibCanvas canvas(1, 1);
    EXPECT_EQ(1, state.DrawFrame(canvas.Dc(), 0, 0, 0, 0, 1, 1, 255));
    EXPECT_EQ(Bgra(200, 100, 50, 128), canvas.Pixel(0, 0));
    EXPECT_EQ(0, bitmap->Premultiplied);
}

// A part with zero width or zero height returns 0.
TEST(LMBitmapStateDraw, EmptyPartDrawsNothing)
{
    LMBitmapState state(L"Default", new LMBitmap(4, 4, LMBitmapHasAlpha));
    DibCanvas canvas(4, 4);
    EXPECT_EQ(0, state.DrawFrame(canvas.Dc(), 0, 0, 0, 0, 0, 4, 255));
    EXPECT_EQ(0, state.DrawFrame(canvas.Dc(), 0, 0, 0, 0, 4, 0, 255));
}

// A null DC still makes DrawFrame return 1. The failure shows up only as exactly one "Blit failed"
// debug message.
TEST(LMBitmapStateDraw, FailedBlitIsReportedToTheDebugger)
{
    LMBitmapState state(L"Default", new LMBitmap(4, 4, LMBitmapHasAlpha));
    DebugOutputRecorder recorder;
    EXPECT_EQ(1, state.DrawFrame(nullptr, 0, 0, 0, 0, 4, 4, 255));
    ASSERT_EQ(1u, DebugOutputRecorder::Messages().size());
    EXPECT_EQ("Blit failed", DebugOutputRecorder::Messages()[0]);
}

// Strip and target in guarded memory: frames past the strip (from scripts or
// reverse play) draw nothing and touch nothing.
TEST(LMBitmapStateDraw, FramesOutsideTheStripDrawNothing)
{
    // The strip is 16x3, holding 4 frames 4 columns wide. A 4x3 part is drawn at (1,1), so pixel
    // (2,2) lies inside the drawn area and (0,0) lies outside it. In normal order only frame 3
    // draws, and in reverse order only current 0 does, since it maps to frame 3. The other
    // indices, including one near INT_MAX, draw nothing yet still return 1.
    GuardedDib stripMemory(16, 3);
    auto* bitmap = new LMBitmap(stripMemory.TakeBitmap(), LMBitmapHasAlpha | LMBitmapPremultiplied);
    PaintFrames(*bitmap, 4);
    LMBitmapState state(L"Default", bitmap);
    state.SetFrames(4, 50, 0);
    GuardedCanvas canvas(6, 5);
    struct Case {
        int current;
        int flags;
        bool drawn;
    };
    const Case cases[] = {
        { 3, 0, true },
        { 4, 0, false },
        { 8, 0, false },
        { 2147483646, 0, false },
        { -1, 0, false },
        { 0, LMFrameReverse, true },
        { 6, LMFrameReverse, false },
        { -1, LMFrameReverse, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << " flags " << c.flags);
        state.FrameFlags = c.flags;
        state.CurrentFrame = c.current;
        canvas.Fill(0);
        EXPECT_EQ(1, state.DrawFrame(canvas.Dc(), 1, 1, 0, 0, 4, 3, 255));
        EXPECT_EQ(c.drawn ? FrameColor(3) : 0u, canvas.Pixel(2, 2));
        EXPECT_EQ(0u, canvas.Pixel(0, 0));
        EXPECT_TRUE(canvas.Dib().GuardsIntact());
        EXPECT_TRUE(stripMemory.GuardsIntact());
    }
}

// The strip holds 2 frames, each 4x2. Every part starts before the frame or reaches past it, and
// the destination (-2,-1) lies partly off the canvas. Only the guards are checked, under both
// blend paths.
TEST(LMBitmapStateDraw, PartsReachingPastTheStripStayInside)
{
    GuardedDib stripMemory(8, 2);
    auto* bitmap = new LMBitmap(stripMemory.TakeBitmap(), LMBitmapHasAlpha | LMBitmapPremultiplied);
    PaintFrames(*bitmap, 2);
    LMBitmapState state(L"Default", bitmap);
    state.SetFrames(2, 50, 0);
    state.CurrentFrame = 1;
    GuardedCanvas canvas(4, 4);
    const RECT parts[]
        = { { -6, -3, 10, 10 }, { 2, 0, 9, 2 }, { 0, 1, 4, 4 }, { -100, -100, 300, 300 } };
    for (int software = 0; software < 2; ++software) {
        std::unique_ptr<SoftwareBlendScope> scope;
        if (software)
            scope = std::make_unique<SoftwareBlendScope>();
        for (const RECT& part : parts) {
            SCOPED_TRACE(
                testing::Message() << part.left << "," << part.top << " software " << software);
            EXPECT_EQ(1,
                state.DrawFrame(
                    canvas.Dc(), -2, -1, part.left, part.top, part.right, part.bottom, 255));
            EXPECT_TRUE(canvas.Dib().GuardsIntact());
            EXPECT_TRUE(stripMemory.GuardsIntact());
        }
    }
}

// The insets L2, T1, R3 and B2 on 10x10 frames leave an inner rectangle covering x 2..6 and y
// 1..7. That is why (6,7) hits while (7,7) and (6,8) miss. In mode 0 the test reads the pixel's
// alpha in the current frame: (3,4) in frame 1 is strip pixel (13,4), the only opaque one. Frames
// 3, -1 and 9 never hit, whatever the mode.
TEST(LMBitmapStateHitTest, ModesAndInsets)
{
    // 3 frames of 10 x 10, transparent but for one pixel of frame 1.
    auto* bitmap = MakeBitmap(30, 10, LMBitmapHasAlpha).release();
    *bitmap->PixelAt(13, 4) = Bgra(0, 0, 0, 255);
    LMBitmapState state(L"Default", bitmap);
    state.SetFrames(3, 50, 0);
    state.InsetLeft = 2;
    state.InsetTop = 1;
    state.InsetRight = 3;
    state.InsetBottom = 2;
    struct Case {
        int mode;
        int x, y;
        int current;
        int hit;
    };
    const Case cases[] = {
        { LMHitInnerRect, 2, 1, 0, 1 },
        { LMHitInnerRect, 6, 7, 0, 1 },
        { LMHitInnerRect, 1, 1, 0, 0 },
        { LMHitInnerRect, 7, 7, 0, 0 },
        { LMHitInnerRect, 6, 8, 0, 0 },
        { LMHitWholeFrame, 0, 0, 0, 1 },
        { LMHitWholeFrame, 9, 9, 2, 1 },
        { LMHitNever, 3, 4, 1, 0 },
        { 0, 3, 4, 1, 1 },
        { 0, 3, 4, 0, 0 },
        { 0, 4, 4, 1, 0 },
        { 0, 1, 4, 1, 0 },
        { LMHitWholeFrame, 3, 4, 3, 0 },
        { 0, 3, 4, -1, 0 },
        { LMHitInnerRect, 3, 4, 9, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
            << "mode " << c.mode << " at " << c.x << "," << c.y << " frame " << c.current);
        state.SetHitMode(c.mode);
        state.CurrentFrame = c.current;
        EXPECT_EQ(c.hit, state.HitTest(c.x, c.y) ? 1 : 0);
    }
}

// A copy keeps the layout, insets, offsets, flags, hit mode and script. It resets the play state:
// cursor, counters, tick, finished flag, current frame, ping-pong phase, and a ramp of 255/-1. A
// deep copy gets its own bitmap with one reference, the same pixels and the same frame count. A
// shallow copy shares the bitmap and adds a reference to it.
TEST(LMBitmapStateCopy, DeepCopiesPixelsShallowSharesTheBitmap)
{
    auto* bitmap = MakeBitmap(6, 2, LMBitmapHasAlpha).release();
    PaintFrames(*bitmap, 3);
    LMBitmapState source(L"Default", bitmap);
    source.SetFrames(3, 70, LMFrameLoop | LMFrameReverse);
    source.SetScript(L"repeat 2;1-3,30;end repeat");
    source.CurrentFrame = source.ScriptStep();
    source.ScriptStep();
    source.LastTick = 500;
    source.RampStart = 100;
    source.RampEnd = 10;
    source.PingPongPhase = 1;
    source.SetHitMode(LMHitInnerRect);
    source.InsetLeft = 1;
    source.InsetBottom = 2;
    source.OffsetX = -4;
    source.OffsetY = -5;
    source.PlainCopy = 1;

    LMBitmapState deep(L"Deep", source, true);
    ASSERT_NE(nullptr, deep.Bitmap);
    EXPECT_NE(bitmap, deep.Bitmap);
    EXPECT_EQ(1, bitmap->RefCount);
    EXPECT_EQ(1, deep.Bitmap->RefCount);
    EXPECT_EQ(3, deep.Bitmap->FrameCount);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(*bitmap->PixelAt(x, 1), *deep.Bitmap->PixelAt(x, 1)) << "x " << x;

    LMBitmapState shallow(L"Shallow", source, false);
    EXPECT_EQ(bitmap, shallow.Bitmap);
    EXPECT_EQ(2, bitmap->RefCount);

    for (const LMBitmapState* copy : { &deep, &shallow }) {
        SCOPED_TRACE(std::string(copy->Name.begin(), copy->Name.end()));
        EXPECT_EQ(LMStateKindBitmap, copy->Kind);
        EXPECT_EQ(1, copy->Visual);
        EXPECT_EQ(3, copy->ScriptStepCount());
        EXPECT_EQ(0, copy->ScriptCursor);
        EXPECT_EQ(0, copy->StepCounter);
        EXPECT_EQ(200, copy->ScriptDelay);
        EXPECT_EQ(0u, copy->LastTick);
        EXPECT_EQ(0, copy->Finished);
        EXPECT_EQ(0, copy->CurrentFrame);
        EXPECT_EQ(255, copy->RampStart);
        EXPECT_EQ(-1, copy->RampEnd);
        EXPECT_EQ(0, copy->PingPongPhase);
        EXPECT_EQ(LMHitInnerRect, copy->HitMode);
        EXPECT_EQ(2, copy->FrameWidth);
        EXPECT_EQ(2, copy->FrameHeight);
        EXPECT_EQ(1, copy->InsetLeft);
        EXPECT_EQ(2, copy->InsetBottom);
        EXPECT_EQ(-4, copy->OffsetX);
        EXPECT_EQ(-5, copy->OffsetY);
        EXPECT_EQ(1, copy->PlainCopy);
        EXPECT_EQ(1, copy->Animated);
        EXPECT_EQ(LMFrameLoop | LMFrameReverse, copy->FrameFlags);
        EXPECT_EQ(3, copy->FrameCount);
        EXPECT_EQ(70, copy->FrameInterval);
    }
    // The copy plays its script from the start on its own.
    EXPECT_EQ(0, shallow.ScriptStep());
    // The source is already two steps in, so its next step yields 2. The fresh shallow copy starts
    // at 0.
    EXPECT_EQ(2, source.ScriptStep());
}

// With these arguments the 60-wide strip of 3 frames grows to 90, with frames 30 wide and the
// height left at 8. Checking the first, middle and last column of each frame shows that no colour
// bleeds in from a neighbouring frame. The second call changes only the height, to 12.
TEST(LMBitmapStateResize, FramesFollowTheResizedStrip)
{
    auto* bitmap = MakeBitmap(60, 8, LMBitmapHasAlpha | LMBitmapPremultiplied).release();
    PaintFrames(*bitmap, 3);
    LMBitmapState state(L"Default", bitmap);
    state.SetFrames(3, 50, 0);
    EXPECT_EQ(1, state.ResizeBitmap(30, 0, 4, 3, 0, 0, 1, 0));
    EXPECT_EQ(90, bitmap->Width);
    EXPECT_EQ(30, state.FrameWidth);
    EXPECT_EQ(8, state.FrameHeight);
    // Each frame keeps its own colour: frames never mix.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(FrameColor(frame), *bitmap->PixelAt(frame * 30, 4));
        EXPECT_EQ(FrameColor(frame), *bitmap->PixelAt(frame * 30 + 15, 4));
        EXPECT_EQ(FrameColor(frame), *bitmap->PixelAt(frame * 30 + 29, 4));
    }
    EXPECT_EQ(1, state.ResizeBitmap(0, 12, 0, 0, 2, 2, 0, 1));
    EXPECT_EQ(30, state.FrameWidth);
    EXPECT_EQ(12, state.FrameHeight);
}

// Separate frames take the whole resized width of 30 as their frame width.
TEST(LMBitmapStateResize, SeparateFramesTakeTheWholeWidth)
{
    LMBitmapState state(L"Default", new LMBitmap(20, 8, LMBitmapHasAlpha));
    state.SetFrames(3, 50, LMFrameSeparate);
    EXPECT_EQ(1, state.ResizeBitmap(30, 10, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(30, state.FrameWidth);
    EXPECT_EQ(10, state.FrameHeight);
}

// With no bitmap the resize returns 0 and FrameWidth stays 0.
TEST(LMBitmapStateResize, WithoutBitmapReturnsZero)
{
    LMBitmapState state(L"Default", nullptr);
    EXPECT_EQ(0, state.ResizeBitmap(30, 0, 4, 3, 0, 0, 1, 0));
    EXPECT_EQ(0, state.FrameWidth);
}
