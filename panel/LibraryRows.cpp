/*
 * Helpers the library list builders share. The show and hide wrappers only act on a change of
 * state. Rows and labels are made never hit, so the container picks rows by their height. Previews
 * copy a theme animation into a windowless child and place its opaque part in the row's box. A
 * shadowed preview waits for its first draw when its shadow can be planned. ClearListRows,
 * FitListContainer and ListRowStep prepare a list's container and scroll step for the next build.
 */
#include "LibraryRows.h"

#include "FactorySupport.h"
#include "LMBlankState.h"
#include "Language.h"
#include "LibraryLayout.h"
#include "ListScrolling.h"
#include "PanelFactories.h"
#include "ShadowOnFirstDraw.h"

#include <memory>

namespace {

// Bounds in the object's own coordinates: a shadow widens the picture by
// its insets, which lie outside the object's visible top-left.
OpaqueRect ShiftedByInsets(OpaqueRect bounds, const LMBitmapState& state)
{
    bounds.Left -= state.InsetLeft;
    bounds.Right -= state.InsetLeft;
    bounds.Top -= state.InsetTop;
    bounds.Bottom -= state.InsetTop;
    return bounds;
}

OpaqueRect VisibleOpaqueBounds(const LMBitmapState& state)
{
    OpaqueRect bounds;
    // OpaqueBounds gives bitmap coordinates, and shifting by the insets turns them into the
    // object's own.
    state.Bitmap->OpaqueBounds(&bounds.Left, &bounds.Top, &bounds.Right, &bounds.Bottom);
    return ShiftedByInsets(bounds, state);
}

// The theme list's preview shadow.
constexpr PreviewShadow kPreviewShadow{3, 12, 160};

}  // namespace

void ShowIfHidden(LMObj* object)
{
    if (object && !object->Shown)
        object->Show();
}

void HideIfShown(LMObj* object)
{
    if (object && object->Shown)
        object->Hide();
}

void SetShown(LMObj* object, bool shown)
{
    if (shown)
        ShowIfHidden(object);
    else
        HideIfShown(object);
}

bool InState(const LMObj* object, const wchar_t* name)
{
    // A null object or a missing state counts as not in the state.
    return object && object->CurrentState &&
           lstrcmpiW(object->CurrentState->Name.c_str(), name) == 0;
}

CQVObj* MakeListRow(LMObj* container, int y, int width, int height, int controlId, int hoverMode,
                    const wchar_t* group)
{
    CQVObj* row = CreateBlankObject(container, 0, y, width, height);
    if (!row)
        return nullptr;
    // The container finds the row under the pointer from the row height.
    row->CurrentState->SetHitMode(LMHitNever);
    row->ControlId = controlId;
    row->HoverMode = hoverMode;
    row->SetGroupName(group);
    return row;
}

CQVObj* MakeListLabel(LMObj* parent, int x, int y, const wchar_t* text, int size, COLORREF color,
                      int width, const wchar_t* group)
{
    CQVObj* label = CreateTextLabel(parent, x, y, text, size, 0, color, width, 0);
    if (!label)
        return nullptr;
    // Never hit, so a click on the label goes to its row.
    label->CurrentState->SetHitMode(LMHitNever);
    if (group)
        label->SetGroupName(group);
    return label;
}

LMObj* MakeRowText(LMObj* parent, int x, int y, const wchar_t* text, int size)
{
    // One state named "Default", centred and never hit, in the list text colour.
    OwnedObject<LMObj> object(new LMObj(LMObjWindowless));
    auto state = MakeTextState(L"Default", text, size, 0, 0, kListTextColor, kTextCentre, 0);
    state->SetHitMode(LMHitNever);
    AddAllStates(*object, std::move(state));
    return PlaceObject(std::move(object), parent, x, y, true);
}

bool HasPicture(const CThemeEntry* entry)
{
    return entry && entry->Animation && entry->Animation->Bitmap;
}

int FirstEffectSlot(const CTheme& theme)
{
    // Checks slots 0 to kMouseEventCount - 1 in order, so the first effect with a picture wins.
    for (int slot = 0; slot < kMouseEventCount; ++slot) {
        if (HasPicture(theme.GetEffect(slot)))
            return slot;
    }
    return -1;
}

namespace {

// A copy of the animation at offsets 0, never hit.
std::unique_ptr<LMBitmapState> PreviewState(const LMBitmapState& animation, bool deep)
{
    // With deep false the copy shares the animation's bitmap. The shadowed path relies on that
    // until the first draw.
    auto state = std::make_unique<LMBitmapState>(animation.Name.c_str(), animation, deep);
    state->OffsetX = 0;
    state->OffsetY = 0;
    state->SetHitMode(LMHitNever);
    return state;
}

LMObj* PlacePreview(LMObj* row, OwnedObject<LMObj> preview, std::unique_ptr<LMBitmapState> state,
                    POINT at)
{
    AddAllStates(*preview, std::move(state));
    return PlaceObject(std::move(preview), row, at.x, at.y, true);
}

LMObj* AddPreviewCopy(LMObj* row, std::unique_ptr<LMBitmapState> state, int boxHeight)
{
    const POINT at = PreviewPlacement(VisibleOpaqueBounds(*state), boxHeight);
    return PlacePreview(row, OwnedObject<LMObj>(new LMObj(LMObjWindowless)), std::move(state), at);
}

// A shadowed preview shares the theme's bitmap until its first draw; a
// state whose shadow cannot be planned is shadowed at once.
LMObj* AddShadowedPreview(LMObj* row, const LMBitmapState& animation, int boxHeight)
{
    auto state = PreviewState(animation, false);
    OpaqueRect shadowed;
    // The shallow state is kept only when the shadow can be planned. Otherwise a deep copy is
    // shadowed now and placed by its real bounds.
    if (!PlanShadow(*state, kPreviewShadow, &shadowed)) {
        state = PreviewState(animation, true);
        state->AddShadow(kPreviewShadow.Offset, kPreviewShadow.Offset, kPreviewShadow.Sharpness,
                         kPreviewShadow.Darkness);
        return AddPreviewCopy(row, std::move(state), boxHeight);
    }
    // Placement uses the planned shadowed bounds, so the preview sits where it will be once the
    // shadow is drawn. The raw pointer given to ShadowOnFirstDraw is the same state that the
    // preview then owns.
    const POINT at = PreviewPlacement(ShiftedByInsets(shadowed, *state), boxHeight);
    OwnedObject<LMObj> preview(new ShadowOnFirstDraw(state.get(), kPreviewShadow));
    return PlacePreview(row, std::move(preview), std::move(state), at);
}

}  // namespace

LMObj* AddRowPreview(LMObj* row, const LMBitmapState& animation, int boxHeight, PreviewLook look)
{
    // An animation without a bitmap, or with a bitmap that has no pixels, gets no preview.
    if (!animation.Bitmap || !animation.Bitmap->HasPixels())
        return nullptr;
    if (look == PreviewLook::Shadowed)
        return AddShadowedPreview(row, animation, boxHeight);
    auto state = PreviewState(animation, true);
    state->FrameFlags |= LMFrameLoop;
    return AddPreviewCopy(row, std::move(state), boxHeight);
}

void ClearListRows(PanelList& list)
{
    list.Rows.clear();
    if (!list.Container)
        return;
    auto& children = list.Container->Children;
    // Walks from the last child down, so deleting a child that shrinks Children leaves the indices
    // still to visit in place. The bars stay because the list keeps pointers to them for the next
    // build.
    for (size_t i = children.size(); i-- > 0;) {
        LMObj* child = children[i];
        if (child != list.HoverBar && child != list.SelectionBar)
            DeleteObjectTree(child);
    }
}

void FitListContainer(const PanelList& list, int height)
{
    LMObj* container = list.Container;
    if (!container || !container->CurrentState)
        return;
    // The state is resized and the object moved to its own position, so it takes the new size.
    container->CurrentState->SetSize(container->VisibleWidth, height);
    container->MoveTo(container->VisibleX, container->VisibleY);
    // A shorter list must not stay scrolled past its end.
    ScrollListToThumb(list);
}

int ListRowStep(const PanelList& list, int entries)
{
    // A missing frame or thumb counts as 0 high. Travel is then negative and the step 1.
    const int frame = list.ScrollFrame ? list.ScrollFrame->VisibleHeight : 0;
    const int thumb = list.Thumb ? list.Thumb->VisibleHeight : 0;
    return ListScrollStep(frame, thumb, entries);
}

const wchar_t* UiText(int n)
{
    const wchar_t* text = GetUiString(n);
    // A null from GetUiString becomes "", so callers can always pass the result on as text.
    return text ? text : L"";
}

const wchar_t* UiTextOr(int n, const wchar_t* english)
{
    const wchar_t* text = GetUiString(n);
    return text ? text : english;
}
