#pragma once
// The theme list's row preview with its drop shadow rendered on the row's
// first draw: a list makes a row for every theme, but draws only those
// scrolled into view. Placement and size come from the first frame
// shadowed alone, so what is drawn matches a shadow made up front.

#include "LMBitmapState.h"
#include "LMObj.h"
#include "TextPixels.h"

// A black drop shadow offset down and right.
struct PreviewShadow {
    int Offset = 0;
    int Sharpness = 0;
    int Darkness = 0;
};

// Gives the state the frame size and insets that LMBitmapState::AddShadow
// would, without touching its bitmap, and sets bounds to the opaque bounds
// of the first frame shadowed (in the grown frame); false, and the state as
// it was, when the strip takes no shadow or its frames are separate bitmaps.
bool PlanShadow(LMBitmapState& state, const PreviewShadow& shadow, OpaqueRect* bounds);

// A windowless object of the planned state (which it owns once added):
// on its first draw the state's bitmap is replaced by a shadowed copy.
class ShadowOnFirstDraw : public LMObj {
public:
    ShadowOnFirstDraw(LMBitmapState* state, const PreviewShadow& shadow);

    int Draw(HDC hdc, int originX, int originY, int x, int y, int width, int height,
             float alpha) override;
    // True until the first draw has rendered the shadow.
    bool ShadowPending() const { return pending_; }

private:
    void RenderShadow();

    LMBitmapState* state_;
    PreviewShadow shadow_;
    bool pending_ = true;
};
