/*
 * Adds the drop shadow to a theme row's preview lazily. PlanShadow first shadows a standalone copy
 * of the strip's first frame only. From that copy it learns the grown frame size, the margins and
 * the opaque bounds, and writes them into the LMBitmapState while leaving its bitmap alone. A
 * ShadowOnFirstDraw object holding that planned state waits until it is realized and shown. Then
 * it swaps the state's bitmap for a copy and shadows the whole strip, so the layout set up earlier
 * already fits.
 */
#include "ShadowOnFirstDraw.h"

#include "ShadowPasses.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

int FrameWidthOf(const LMBitmap& strip)
{
    // max guards a FrameCount of zero. Example: a strip 96 wide with 3 frames gives frames 32
    // wide.
    return strip.Width / std::max(1, strip.FrameCount);
}

bool StripTakesShadow(const LMBitmap& strip, const PreviewShadow& shadow)
{
    ShadowGeometry geometry;
    // The same offset is used for x and y, and the kernel radius is derived from the sharpness.
    // Both match what MakeShadow is later given.
    return strip.HasPixels() &&
           ComputeShadowGeometry(strip.Width, strip.Height, strip.FrameCount, shadow.Offset,
                                 shadow.Offset, MakeShadowKernel(shadow.Sharpness).Radius,
                                 kLMMaxDibBytes, &geometry);
}

int FlagsOf(const LMBitmap& bitmap)
{
    // Carries the strip's pixel-format flags over so the frame copy shadows the same way.
    return (bitmap.ColorKeyed ? LMBitmapColorKeyed : 0) | (bitmap.HasAlpha ? LMBitmapHasAlpha : 0) |
           (bitmap.Premultiplied ? LMBitmapPremultiplied : 0);
}

// The strip's first frame in a bitmap of its own, never drawn, so it needs
// no DC; frames never blur into each other, so it shadows as it would within
// the strip.
std::unique_ptr<LMBitmap> FirstFrame(const LMBitmap& strip)
{
    const int width = FrameWidthOf(strip);
    auto frame = std::make_unique<LMBitmap>(width, strip.Height, FlagsOf(strip) | LMBitmapSharedDC);
    frame->NoBlend = strip.NoBlend;
    if (!frame->HasPixels())
        return nullptr;
    for (int y = 0; y < strip.Height; ++y)
        std::memcpy(frame->Row(y), strip.Row(y), static_cast<size_t>(width) * 4);
    return frame;
}

}  // namespace

bool PlanShadow(LMBitmapState& state, const PreviewShadow& shadow, OpaqueRect* bounds)
{
    if (!state.Bitmap || state.SeparateFrames || !StripTakesShadow(*state.Bitmap, shadow))
        return false;
    std::unique_ptr<LMBitmap> frame = FirstFrame(*state.Bitmap);
    int marginX = 0;
    int marginY = 0;
    // bounds is written only after the shadow succeeds, and the state is touched only after that,
    // so a false return leaves it unchanged.
    if (!frame || !frame->MakeShadow(shadow.Offset, shadow.Offset, shadow.Sharpness,
                                     shadow.Darkness, &marginX, &marginY))
        return false;
    frame->OpaqueBounds(&bounds->Left, &bounds->Top, &bounds->Right, &bounds->Bottom);
    state.InsetLeft += marginX;
    state.InsetTop += marginY;
    // Must run before FrameWidth and FrameHeight are overwritten. Example: a 32x32 frame shadowed
    // to 40x42 with margins 3 and 2 adds 3 to the left inset, 5 to the right, 2 to the top and 8
    // to the bottom.
    state.InsetRight += frame->Width - state.FrameWidth - marginX;
    state.InsetBottom += frame->Height - state.FrameHeight - marginY;
    state.FrameWidth = frame->Width;
    state.FrameHeight = frame->Height;
    return true;
}

ShadowOnFirstDraw::ShadowOnFirstDraw(LMBitmapState* state, const PreviewShadow& shadow)
    : LMObj(LMObjWindowless), state_(state), shadow_(shadow)
{
}

int ShadowOnFirstDraw::Draw(HDC hdc, int originX, int originY, int x, int y, int width, int height,
                            float alpha)
{
    // Waiting for Realized and Shown keeps rows that are never scrolled into view from paying for
    // a shadow.
    if (pending_ && Realized && Shown)
        RenderShadow();
    return LMObj::Draw(hdc, originX, originY, x, y, width, height, alpha);
}

// The bitmap may be the theme's own: the shadow goes on a copy.
void ShadowOnFirstDraw::RenderShadow()
{
    // Cleared first so the shadow is rendered once only.
    pending_ = false;
    auto* copy = new LMBitmap(*state_->Bitmap);
    // The copy is referenced before the old bitmap is released, so the state never points at a
    // freed bitmap, and the original keeps its pixels.
    copy->AddRef();
    state_->Bitmap->Release();
    state_->Bitmap = copy;
    // nullptr margins: PlanShadow has already applied them to the state.
    copy->MakeShadow(shadow_.Offset, shadow_.Offset, shadow_.Sharpness, shadow_.Darkness, nullptr,
                     nullptr);
}
