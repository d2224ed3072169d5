/*
 * Builds the settings page's shadow preview. Each render drops the previous "mod" state and
 * deep-copies ShadowPage.Original at the origin. It adds the panel's shadow unless disabled,
 * centres the result, and switches the preview object to it. SetShadowMode shows either the offset
 * controls or the light controls.
 */
#include "ShadowPreview.h"

#include "LibraryRows.h"
#include "PanelState.h"

namespace {

constexpr wchar_t kModified[] = L"mod";
// The preview object's position that centres a picture in the 242 x 171
// box, as the page lays the box and the object out.
constexpr int kCentreWidth = 574;
constexpr int kCentreHeight = 175;
constexpr int kLeftShift = 165;
constexpr int kTopShift = 1;

}  // namespace

std::unique_ptr<LMBitmapState> CopyAtOrigin(const wchar_t* name, const LMBitmapState& source)
{
    // The true argument requests the deep copy, so the shadow does not touch the source's pixels.
    auto copy = std::make_unique<LMBitmapState>(name, source, true);
    copy->OffsetX = 0;
    copy->OffsetY = 0;
    return copy;
}

void AddPanelShadow(LMBitmapState& state)
{
    if (ShadowValues.DisableShadow == 1)
        return;
    state.AddShadow(ShadowValues.ShadowX, ShadowValues.ShadowY, ShadowValues.ShadowSharpness,
                    ShadowValues.ShadowDark);
}

void RenderShadowPreview()
{
    LMObj* preview = ShadowPage.Preview;
    if (preview && ShadowPage.Original) {
        // Removed before a new "mod" is added, so only one state carries that name.
        preview->RemoveState(kModified);
        auto state = CopyAtOrigin(kModified, *ShadowPage.Original);
        AddPanelShadow(*state);
        // The whole picture, shadow included, is centred.
        const int x = (kCentreWidth - state->FrameWidth) / 2 - kLeftShift;
        const int y = (kCentreHeight - state->FrameHeight) / 2 - kTopShift;
        // The preview object takes ownership of the released state.
        preview->AddState(state.release());
        preview->ChangeState(kModified);
        preview->MoveTo(x, y);
    }
}

void SetShadowMode(int mode)
{
    ShadowPage.Mode = mode;
    // Any mode other than 1 shows the offset part.
    const bool light = mode == 1;
    SetShown(ShadowPage.LightLink, !light);
    SetShown(ShadowPage.OffsetLink, light);
    SetShown(ShadowPage.LightPart, light);
    SetShown(ShadowPage.OffsetPart, !light);
    SetShown(ShadowPage.OffsetText, !light);
    SetShown(ShadowPage.LightText, light);
}
