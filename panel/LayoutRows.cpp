// Building the layout's rows, slider groups and list parts with the widget
// factories.

#include "WindowLayout.h"

#include "FactorySupport.h"
#include "LMBlankState.h"
#include "LibraryRows.h"
#include "PanelFactories.h"
#include "PanelImages.h"
#include "PanelState.h"
#include "SkinImages.h"

#include <string>

namespace {

constexpr int kTitleSize = 22;
constexpr COLORREF kTitleColor = RGB(0, 51, 153);
constexpr COLORREF kTextColor = RGB(0, 0, 0);
constexpr COLORREF kTabCaptionColor = RGB(255, 255, 255);
constexpr int kEmptySize = 10;
constexpr int kShadowOffset = 1;
constexpr int kShadowSharpness = 4;
constexpr int kShadowDarkness = 128;
constexpr int kScrollWidth = 17;
constexpr int kArrowSize = 17;
constexpr Insets kScrollFrameBorder{5, 5, 15, 17};
constexpr int kThumbY = 16;
constexpr Insets kBarBorder{10, 10, 5, 5};
constexpr int kBarY = 2;

// Title has a fixed 22. Description, Row and Tab read their sizes from PanelSizes, and every other
// look uses LabelSize.
int LookSize(TextLook look)
{
    switch (look) {
    case TextLook::Title:
        return kTitleSize;
    case TextLook::Description:
        return PanelSizes.PageTextSize;
    case TextLook::Row:
        return PanelSizes.RowSize;
    case TextLook::Tab:
        return PanelSizes.TabSize;
    default:
        return PanelSizes.LabelSize;
    }
}

// Title is dark blue, Tab captions white for the dark tab ground, and every other look black.
COLORREF LookColor(TextLook look)
{
    if (look == TextLook::Title)
        return kTitleColor;
    return look == TextLook::Tab ? kTabCaptionColor : kTextColor;
}

// The UI text in its format's "%s", or the format itself without a text.
// A missing UI text is "".
std::wstring RowText(const LayoutRow& row)
{
    // Only the first "%s" is replaced. If the UI text is "Version", the format "%s 3" gives
    // "Version 3". A row with a format but Text 0 keeps "%s" as it is, and a row without a format
    // gets the UI text alone.
    const std::wstring text = row.Text ? UiText(row.Text) : L"";
    if (!row.Format)
        return text;
    std::wstring formatted = row.Format;
    const size_t at = formatted.find(L"%s");
    if (row.Text && at != std::wstring::npos)
        formatted.replace(at, 2, text);
    return formatted;
}

CQVObj* MakeEmpty(LMObj* parent, int x, int y)
{
    // A 10 x 10 blank state named "null", not movable. It holds a place, such as the shadow
    // preview's spot in its clip box.
    auto state = std::make_unique<LMBlankState>(L"null");
    state->SetSize(kEmptySize, kEmptySize);
    OwnedObject<CQVObj> empty(new CQVObj);
    AddAllStates(*empty, std::move(state));
    empty->Movable = 0;
    return PlaceObject(std::move(empty), parent, x, y, true);
}

CQVObj* MakeToggle(LMObj* parent, int x, int y)
{
    // The image object shows the off picture. A second state named "Enabled" carries the on
    // picture, and Finish selects it for toggles. If the image or the state can't be made, null is
    // returned.
    OwnedObject<CQVObj> toggle(CreateImageObject(parent, x, y, kPngToggle.Id));
    if (!toggle || !AddAllStates(*toggle, MakeSkinState(L"Enabled", kPngToggleOn.Id)))
        return nullptr;
    return toggle.release();
}

CQVObj* MakeSoundIcon(LMObj* parent, int x, int y)
{
    auto blank = std::make_unique<LMBlankState>(L"blank");
    blank->SetSize(kEmptySize, kEmptySize);
    OwnedObject<CQVObj> icon(new CQVObj);
    if (!AddAllStates(*icon, std::move(blank), MakeSkinState(L"sound", kPngTabIconSounds.Id)))
        return nullptr;
    icon->Movable = 0;
    return PlaceObject(std::move(icon), parent, x, y, true);
}

// A blank object that is never hit, so clicks reach the children it clips.
CQVObj* MakeClip(LMObj* parent, int x, int y, int width, int height)
{
    CQVObj* clip = CreateBlankObject(parent, x, y, width, height);
    if (clip)
        clip->CurrentState->SetHitMode(LMHitNever);
    return clip;
}

// The text is built for every row, even for factories that ignore it. Frames get the border in
// left, right, top, bottom order.
CQVObj* MakeRowObject(const LayoutRow& row, LMObj* parent)
{
    const std::wstring text = RowText(row);
    const int x = row.X, y = row.Y, width = row.Width, height = row.Height;
    switch (row.Factory) {
    case Make::Image:
        return CreateImageObject(parent, x, y, row.Png);
    case Make::Frame:
        return CreateFrameObject(parent, x, y, width, height, row.Border.Left, row.Border.Right,
                                 row.Border.Top, row.Border.Bottom, row.Png);
    case Make::Area:
        return CreateBlankObject(parent, x, y, width, height);
    case Make::Clip:
        return MakeClip(parent, x, y, width, height);
    case Make::Empty:
        return MakeEmpty(parent, x, y);
    case Make::Label:
        return CreateTextLabel(parent, x, y, text.c_str(), LookSize(row.Look), 0,
                               LookColor(row.Look), width, 0);
    case Make::Button:
        return CreatePushButton(parent, row.Id, x, y, width, height, kButtonPlain, text.c_str());
    case Make::UpArrow:
        return CreatePushButton(parent, row.Id, x, y, width, height, kButtonUpGlyph);
    case Make::DownArrow:
        return CreatePushButton(parent, row.Id, x, y, width, height, kButtonDownGlyph);
    case Make::Link:
        return CreateLinkText(parent, row.Id, x, y, text.c_str(), 0);
    case Make::TextTab:
        return CreateTextTab(parent, x, text.c_str());
    case Make::ImageTab:
        return CreateImageTab(parent, row.Id, x, y);
    case Make::Toggle:
        return MakeToggle(parent, x, y);
    case Make::SoundIcon:
        return MakeSoundIcon(parent, x, y);
    }
    // A factory value not handled above makes no object.
    return nullptr;
}

void SetHitModeOfStates(LMObj& object, int mode)
{
    for (LMState* state : object.States) {
        if (LMVisualState* visual = LMAsVisualState(state))
            visual->SetHitMode(mode);
    }
}

// kLayoutOnlyNt6 rows need Nt6OrLater. kLayoutOnlyEnglish rows need OwnLanguageFile to be unset. A
// row with both flags must pass both tests.
bool RowWanted(const LayoutRow& row)
{
    if ((row.Flags & kLayoutOnlyNt6) && !PanelShell.Nt6OrLater)
        return false;
    return !(row.Flags & kLayoutOnlyEnglish) || !PanelShell.OwnLanguageFile;
}

// Position comes first, from the size the factory gave. The shadow step then re-places the object
// for its new insets. Hide comes last, after any state change.
void Finish(const LayoutRow& row, CQVObj& object)
{
    if (row.Flags & (kLayoutRightAligned | kLayoutCentredInBand)) {
        // Right alignment takes X as the right edge. Centring puts the object mid-band: with Y 10,
        // Height 40 and an object 20 high, y becomes 10 + (40 - 20) / 2 = 20.
        const int x = row.Flags & kLayoutRightAligned ? row.X - object.VisibleWidth : row.X;
        const int y = row.Flags & kLayoutCentredInBand
                          ? row.Y + (row.Height - object.VisibleHeight) / 2
                          : row.Y;
        object.MoveTo(x, y);
    }
    object.ControlId = row.Id;
    // Any row with a control id gets the hand cursor.
    if (row.Id != 0)
        object.CursorIndex = kPanelHandCursor;
    if (row.Flags & kLayoutHitWhole)
        SetHitModeOfStates(object, LMHitWholeFrame);
    if (row.Flags & kLayoutHitNever)
        SetHitModeOfStates(object, LMHitNever);
    if (row.Flags & kLayoutMovable)
        object.Movable = 1;
    if (row.Flags & kLayoutShadowed) {
        // Casts the current state to a bitmap state without checking, so kLayoutShadowed goes only
        // on rows whose factory makes one.
        static_cast<LMBitmapState*>(object.CurrentState)
            ->AddShadow(kShadowOffset, kShadowOffset, kShadowSharpness, kShadowDarkness);
        object.MoveTo(object.VisibleX, object.VisibleY);
    }
    if (row.Flags & kLayoutSelected)
        object.ChangeState(row.Factory == Make::Toggle ? L"Enabled" : L"Selected");
    if (row.Group)
        object.SetGroupName(row.Group);
    if (row.Flags & kLayoutHidden)
        object.Hide();
}

}  // namespace

// A row is skipped when its parent slot is null, or when RowWanted turns it down. Keep is written
// even for a skipped row, with null, so rows that use that slot as parent are skipped too.
void BuildLayout(const LayoutRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const LayoutRow& row = rows[i];
        LMObj* parent = row.Parent ? *row.Parent : nullptr;
        CQVObj* object = parent && RowWanted(row) ? MakeRowObject(row, parent) : nullptr;
        if (object)
            Finish(row, *object);
        if (row.Keep)
            *row.Keep = object;
    }
}

// The start value is read from StartSetting when one is given, at build time. A group without a
// knob is left out, and none of its objects go into kept. Otherwise frame, knob and caption are
// added in that order, each only if it exists.
void BuildSliders(const SliderRow* rows, size_t count, std::vector<LMObj*>* kept)
{
    for (size_t i = 0; i < count; ++i) {
        const SliderRow& row = rows[i];
        const int start = row.StartSetting ? *row.StartSetting : row.Start;
        SliderGroup group =
            CreateSliderGroup(*row.Parent, row.FrameX, row.FrameY, row.Width, kPngSliderTrack.Id,
                              row.Id, start, row.Min, row.Max, UiText(row.Text));
        if (!group.Knob)
            continue;
        group.Knob->ReportOnRelease = row.ReportOnRelease ? 1 : 0;
        if (row.Disabled)
            ShowSliderDisabled(group);
        if (kept) {
            for (LMObj* object : {static_cast<LMObj*>(group.Frame), static_cast<LMObj*>(group.Knob),
                                  static_cast<LMObj*>(group.Caption)})
                if (object)
                    kept->push_back(object);
        }
    }
}

// Example: a clip with right 400, top 10, bottom 200 and a gap of 3 gives {403, 9, 420, 202}. The
// frame is 17 wide, starts 1 px above the clip and ends 2 px below it.
RECT ScrollFrameBeside(const RECT& clip, int gap)
{
    return RECT{clip.right + gap, clip.top - 1, clip.right + gap + kScrollWidth, clip.bottom + 2};
}

// The frame row's Keep fills List->ScrollFrame. The same slot is the parent of the arrows and
// thumb, so the frame row must come first. The down arrow sits 17 px above the frame's bottom, and
// the thumb is movable at y 16.
void BuildScrollFrame(const ListParts& parts)
{
    LMObj* clip = *parts.Clip;
    if (!clip)
        return;
    const RECT place = ScrollFrameBeside(
        LMRectFromSize(clip->VisibleX, clip->VisibleY, clip->VisibleWidth, clip->VisibleHeight),
        parts.FrameGap);
    const int height = place.bottom - place.top;
    LMObj** frame = &parts.List->ScrollFrame;
    const auto plain = TextLook::Plain;
    const LayoutRow rows[] = {
        {Make::Frame, parts.FrameId, parts.Page, place.left, place.top, kScrollWidth, height,
         kPngScrollFrame.Id, 0, nullptr, plain, kLayoutHitWhole, frame, kScrollFrameBorder},
        {Make::UpArrow, parts.UpId, frame, 0, 0, kArrowSize, kArrowSize},
        {Make::DownArrow, parts.DownId, frame, 0, height - kArrowSize, kArrowSize, kArrowSize},
        {Make::Image, parts.ThumbId, frame, 0, kThumbY, 0, 0, kPngScrollThumb.Id, 0, nullptr, plain,
         kLayoutMovable, &parts.List->Thumb},
    };
    BuildLayout(rows);
}

// Both bars start hidden, are hit over their whole frame and join the list's group. They sit in
// the container at the same place until used.
void BuildListBars(const ListParts& parts)
{
    PanelList& list = *parts.List;
    const uint32_t flags = kLayoutHidden | kLayoutHitWhole;
    const LayoutRow rows[] = {
        {Make::Frame, parts.HoverId, &list.Container, parts.BarX, kBarY, parts.BarWidth,
         parts.BarHeight, kPngHoverBar.Id, 0, nullptr, TextLook::Plain, flags, &list.HoverBar,
         kBarBorder, parts.Group},
        {Make::Frame, parts.SelectionId, &list.Container, parts.BarX, kBarY, parts.BarWidth,
         parts.BarHeight, kPngSelectionBar.Id, 0, nullptr, TextLook::Plain, flags,
         &list.SelectionBar, kBarBorder, parts.Group},
    };
    BuildLayout(rows);
}
