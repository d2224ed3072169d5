// The theme list's row preview renders its drop shadow on its first draw:
// placed, sized and drawn exactly as a preview shadowed up front.

#include "BitmapFixtures.h"
#include "DibCanvas.h"
#include "FactorySupport.h"
#include "LibraryLayout.h"
#include "LibraryRows.h"
#include "PanelTestSupport.h"
#include "ShadowOnFirstDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct StripCase {
    const char* Name;
    int FrameWidth;
    int Height;
    int Frames;
    int Flags;
    bool FirstFrameEmpty;
};

// A soft disc per frame that moves and changes colour; colour-keyed strips
// get magenta round an opaque square instead.
LMBitmapState* MakeAnimation(const StripCase& c)
{
    auto* bitmap = MakeBitmap(c.FrameWidth * c.Frames, c.Height, c.Flags).release();
    for (int y = 0; y < c.Height; ++y) {
        for (int x = 0; x < bitmap->Width; ++x) {
            const int frame = x / c.FrameWidth;
            const int dx = x % c.FrameWidth - c.FrameWidth / 2 - frame;
            const int dy = y - c.Height / 2;
            const int reach = 255 - static_cast<int>(std::hypot(dx, dy) * 30);
            const int alpha = (c.FirstFrameEmpty && frame == 0) ? 0 : std::max(0, reach);
            const auto level = static_cast<uint8_t>(alpha * (60 + 50 * frame) / 255);
            if (c.Flags & LMBitmapColorKeyed)
                *bitmap->PixelAt(x, y) = alpha > 128 ? Bgra(20, 90, level, 0) : 0x00FF00FF;
            else
                *bitmap->PixelAt(x, y) = Bgra(level, 40, level, static_cast<uint8_t>(alpha));
        }
    }
    auto* state = new LMBitmapState(L"Default", bitmap);
    state->SetFrames(c.Frames, 80, 0);
    return state;
}

// The preview as the list made it before the shadow waited for the first
// draw: a deep copy shadowed at once, placed by its shadowed opaque bounds.
LMObj* ShadowedUpFront(LMObj* row, const LMBitmapState& animation)
{
    auto state = std::make_unique<LMBitmapState>(L"Default", animation, true);
    state->OffsetX = state->OffsetY = 0;
    state->SetHitMode(LMHitNever);
    state->AddShadow(3, 3, 12, 160);
    OpaqueRect bounds;
    state->Bitmap->OpaqueBounds(&bounds.Left, &bounds.Top, &bounds.Right, &bounds.Bottom);
    bounds.Left -= state->InsetLeft;
    bounds.Right -= state->InsetLeft;
    bounds.Top -= state->InsetTop;
    bounds.Bottom -= state->InsetTop;
    const POINT at = PreviewPlacement(bounds, kThemePreviewBoxHeight);
    OwnedObject<LMObj> preview(new LMObj(LMObjWindowless));
    AddAllStates(*preview, std::move(state));
    return PlaceObject(std::move(preview), row, at.x, at.y, true);
}

std::vector<int> Geometry(const LMObj* object)
{
    const LMVisualState& s = *static_cast<const LMVisualState*>(object->CurrentState);
    return {object->VisibleX, object->VisibleY, object->VisibleWidth, object->VisibleHeight,
            s.FrameWidth,     s.FrameHeight,    s.InsetLeft,          s.InsetTop,
            s.InsetRight,     s.InsetBottom};
}

// The whole grown frame drawn at (0, 0) on grey.
std::vector<uint32_t> DrawnFrame(LMObj* object, int frame)
{
    object->SetFrame(frame);
    const LMVisualState& s = *static_cast<const LMVisualState*>(object->CurrentState);
    DibCanvas canvas(s.FrameWidth, s.FrameHeight);
    canvas.Fill(0xFF808080);
    object->Draw(canvas.Dc(), 0, 0, 0, 0, s.FrameWidth, s.FrameHeight, 255.0f);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(canvas.Pixel(x, y));
    }
    return pixels;
}

class RowPreviewShadowTest : public PanelTreeTest {};

}  // namespace

TEST_F(RowPreviewShadowTest, TheFirstDrawShowsWhatAShadowMadeUpFrontShowed)
{
    const StripCase cases[] = {
        {"soft alpha, 4 frames", 32, 32, 4, LMBitmapHasAlpha, false},
        {"premultiplied, wide", 48, 20, 3, LMBitmapHasAlpha | LMBitmapPremultiplied, false},
        {"colour keyed", 24, 24, 2, LMBitmapColorKeyed, false},
        {"first frame empty", 30, 30, 3, LMBitmapHasAlpha, true},
        {"one frame", 40, 40, 1, LMBitmapHasAlpha, false},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<LMBitmapState> animation(MakeAnimation(c));
        LMObj* lazy =
            AddRowPreview(Root(), *animation, kThemePreviewBoxHeight, PreviewLook::Shadowed);
        LMObj* upFront = ShadowedUpFront(Root(), *animation);
        ASSERT_TRUE(lazy && upFront);
        auto* waiting = dynamic_cast<ShadowOnFirstDraw*>(lazy);
        ASSERT_NE(nullptr, waiting);
        EXPECT_TRUE(waiting->ShadowPending()) << "nothing is shadowed before a draw";
        EXPECT_EQ(Geometry(upFront), Geometry(lazy));
        for (int frame = 0; frame < c.Frames; ++frame) {
            SCOPED_TRACE(frame);
            const std::vector<uint32_t> drawn = DrawnFrame(lazy, frame);
            EXPECT_EQ(DrawnFrame(upFront, frame), drawn);
            const bool blank = c.FirstFrameEmpty && frame == 0;
            EXPECT_EQ(blank, drawn == std::vector<uint32_t>(drawn.size(), 0xFF808080));
        }
        EXPECT_FALSE(waiting->ShadowPending());
        const auto* shown = static_cast<const LMBitmapState*>(lazy->CurrentState);
        EXPECT_NE(animation->Bitmap, shown->Bitmap) << "the theme's own pixels stay as they were";
        DeleteObjectTree(lazy);
        DeleteObjectTree(upFront);
    }
}
