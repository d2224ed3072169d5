// The slider factories: a knob, and a framed track with knob and caption.

#include "FactorySupport.h"
#include "PanelFactories.h"
#include "PanelImages.h"
#include "PanelState.h"
#include "SkinImages.h"

namespace {

// The knob's track stops this far short of the frame's right edge.
constexpr int kTrackEnd = 10;     // the frame's left and right borders
constexpr int kKnobRise = 10;     // the knob's top above the frame's
constexpr int kCaptionRise = 28;  // the caption's top above the frame's
constexpr int kDisabledOpacity = 80;

void Fade(LMObj* object)
{
    if (!object)
        return;
    // Only visual states are dimmed; other states are skipped. The invalidate redraws the faded
    // look.
    for (LMState* state : object->States) {
        if (LMVisualState* visual = LMAsVisualState(state))
            visual->RampStart = kDisabledOpacity;
    }
    object->Invalidate(0);
}

}  // namespace

// The knob stays movable: dragging it is what a slider is for.
CQVSliderObj* CreateSlider(LMObj* parent, int x, int y, int trackMin, int trackMax, int valueMin,
                           int valueMax)
{
    // States "Default" and "Over" give the knob its hover image; if either fails to be added, no
    // knob is placed.
    OwnedObject<CQVSliderObj> knob(new CQVSliderObj(trackMin, trackMax, valueMin, valueMax));
    if (!AddAllStates(*knob, MakeSkinState(L"Default", kPngSliderKnob.Id),
                      MakeSkinState(L"Over", kPngSliderKnobOver.Id)))
        return nullptr;
    return PlaceObject(std::move(knob), parent, x, y, true);
}

SliderGroup CreateSliderGroup(LMObj* parent, int frameX, int frameY, int frameWidth, int framePngId,
                              int controlId, int initialValue, int valueMin, int valueMax,
                              const wchar_t* caption)
{
    OwnedObject<CQVObj> frame(CreateFrameObject(parent, frameX, frameY, frameWidth, 0, kTrackEnd,
                                                kTrackEnd, 0, 0, framePngId));
    if (!frame)
        return {};
    // Example: a frame 200 wide at x 50 gives a track from 50 to 240, with the knob 10 above the
    // frame.
    OwnedObject<CQVSliderObj> knob(CreateSlider(parent, frameX, frameY - kKnobRise, frameX,
                                                frameX + frameWidth - kTrackEnd, valueMin,
                                                valueMax));
    if (!knob)
        return {};
    knob->ControlId = controlId;
    SetSliderValue(knob.get(), initialValue);
    CQVObj* label = nullptr;
    // A null or empty caption makes no label, and the group's Caption stays null.
    if (caption && *caption) {
        label = CreateTextLabel(parent, frameX, frameY - kCaptionRise, caption,
                                PanelSizes.LabelSize, 0, RGB(0, 0, 0), 0, 0);
        if (!label)
            return {};
        // The label is moved once its width is known. Example: a frame 200 wide and a label 80
        // wide put it at frameX + 60.
        label->MoveTo(frameX + (frameWidth - label->VisibleWidth) / 2, frameY - kCaptionRise);
    }
    return {frame.release(), knob.release(), label};
}

void ShowSliderDisabled(const SliderGroup& group)
{
    Fade(group.Frame);
    Fade(group.Knob);
    Fade(group.Caption);
    if (CQVSliderObj* knob = group.Knob) {
        // Fading alone would leave the knob draggable; these stop input and reset its cursor.
        knob->Enabled = 0;
        knob->Movable = 0;
        knob->CursorIndex = 0;
    }
}
