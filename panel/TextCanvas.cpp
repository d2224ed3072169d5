/*
 * Lays a text out with GDI and draws it into a zeroed 32-bit DIB. The constructor borrows the
 * thread's shared memory DC when no other canvas holds it, or makes its own. It then selects the
 * font, measures one or two lines, widens the box by any italic overhang, rounds both sides and
 * creates and selects the DIB. Draw paints the text and Pixels reads the result. Release hands the
 * DIB out of the DC, and the destructor restores the earlier font and bitmap and frees the shared
 * DC.
 */
#include "TextCanvas.h"

#include "LMBitmap.h"
#include "TextLayout.h"

#include <cstring>

namespace {

// The measuring height of a two-line box; DT_CALCRECT sets the real one.
constexpr int kTwoLineMeasureHeight = 128;

int DrawTextIn(HDC dc, std::wstring& text, RECT* rect, UINT format)
{
    return DrawTextW(dc, text.data(), static_cast<int>(text.size()), rect, format);
}

// How far the last character reaches past its advance (italics), or 0.
int TrailingOverhang(HDC dc, wchar_t last)
{
    ABC abc{};
    // A negative C width means the glyph reaches past its advance: abcC of -3 adds 3 pixels. A
    // failed call or a non-negative value adds nothing.
    if (!GetCharABCWidthsW(dc, last, last, &abc) || abc.abcC >= 0)
        return 0;
    return -abc.abcC;
}

bool IsSelected(HGDIOBJ previous)
{
    // SelectObject gives null or HGDI_ERROR on failure, and only a real earlier object is put back
    // later.
    return previous && previous != HGDI_ERROR;
}

struct SharedCanvasDc {
    ScopedMemoryDC Dc;
    bool Busy = false;
};

SharedCanvasDc& ThreadCanvasDc()
{
    // The DC is made on first use per thread, and again later if an earlier attempt failed.
    thread_local SharedCanvasDc shared;
    if (!shared.Dc)
        shared.Dc.Reset(CreateCompatibleDC(nullptr));
    return shared;
}

}  // namespace

TextCanvas::TextCanvas(const wchar_t* text, HFONT font, int alignment, int width, int height,
                       int step, int margin)
    : text_((text && *text) ? text : L" ")
{
    SharedCanvasDc& shared = ThreadCanvasDc();
    // Busy keeps a second live canvas on the same thread off the shared DC, so it makes its own.
    sharesDc_ = shared.Dc && !shared.Busy;
    if (sharesDc_) {
        shared.Busy = true;
        dc_ = shared.Dc.Get();
    } else {
        ownDc_.Reset(CreateCompatibleDC(nullptr));
        dc_ = ownDc_.Get();
    }
    // An empty or null text was replaced by a space, so text_.back() below always has a character.
    text_.reserve(text_.size() + kTextSpareRoom);
    format_ = TextDrawFlags(alignment, width);
    // Without a font or DC no DIB is made, and Ready() stays false.
    if (!font || !dc_)
        return;
    previousFont_ = SelectObject(dc_, font);
    if (!IsSelected(previousFont_))
        return;
    SIZE box =
        width < 0 ? LayOutTwoLines(alignment, -width, height) : LayOut(alignment, width, height);
    box.cx += TrailingOverhang(dc_, text_.back());
    box.cx = TextBoxSide(box.cx, step);
    box.cy = TextBoxSide(box.cy, step);
    CreateDib(box, margin);
}

TextCanvas::~TextCanvas()
{
    // The bitmap and font go back before the shared DC is marked free for the next canvas.
    if (IsSelected(previousBitmap_))
        SelectObject(dc_, previousBitmap_);
    if (IsSelected(previousFont_))
        SelectObject(dc_, previousFont_);
    if (sharesDc_)
        ThreadCanvasDc().Busy = false;
}

SIZE TextCanvas::LayOut(int alignment, int width, int height)
{
    RECT box{0, 0, width, height};
    // Only a height of 0 measures. With a width, DT_WORDBREAK wraps inside it, and only the bottom
    // comes from the text.
    if (height == 0) {
        UINT measure = DT_CALCRECT | DT_EXPANDTABS | TextAlignmentFormat(alignment);
        if (width > 0)
            measure |= DT_WORDBREAK;
        DrawTextIn(dc_, text_, &box, measure);
    }
    if (width > 0)
        box.right = width;
    if (height > 0)
        box.bottom = height;
    return {box.right, box.bottom};
}

// A text as wide as the box or wider breaks into two lines at its middle
// space and takes the box's width; one that fits stays one line.
SIZE TextCanvas::LayOutTwoLines(int alignment, int width, int height)
{
    const UINT align = TextAlignmentFormat(alignment);
    RECT box{0, 0, width, height};
    if (height == 0)
        DrawTextIn(dc_, text_, &box, DT_CALCRECT | align);
    // A box 200 wide with text measuring 250 breaks at the middle space, which becomes '\r'. The
    // second measure then gives the two lines' height.
    if (box.right >= width) {
        const int at = FindTwoLineBreak(text_);
        if (at >= 0)
            text_[at] = L'\r';
        RECT lines{0, 0, width, kTwoLineMeasureHeight};
        DrawTextIn(dc_, text_, &lines, DT_CALCRECT | DT_WORD_ELLIPSIS | align);
        box = RECT{0, 0, width, lines.bottom};
    }
    return {box.right, box.bottom};
}

bool TextCanvas::CreateDib(SIZE box, int margin)
{
    dib_.Reset(LMBitmap::CreateDib32(box.cx + 2 * margin, box.cy + 2 * margin));
    DIBSECTION section{};
    if (!dib_ || GetObjectW(dib_.Get(), sizeof(section), &section) != sizeof(section) ||
        !section.dsBm.bmBits)
        return false;
    previousBitmap_ = SelectObject(dc_, dib_.Get());
    if (!IsSelected(previousBitmap_))
        return false;
    const BITMAP& dib = section.dsBm;
    std::memset(dib.bmBits, 0, static_cast<size_t>(dib.bmWidthBytes) * dib.bmHeight);
    pixels_ = BottomUpPixels(dib.bmBits, dib.bmWidth, dib.bmHeight, dib.bmWidthBytes);
    box_ = RECT{margin, margin, margin + box.cx, margin + box.cy};
    return true;
}

bool TextCanvas::Draw(COLORREF textColor, COLORREF background)
{
    if (!Ready())
        return false;
    SetTextColor(dc_, textColor);
    SetBkColor(dc_, background);
    SetBkMode(dc_, OPAQUE);
    RECT box = box_;
    const bool drawn = DrawTextIn(dc_, text_, &box, format_) != 0;
    // GdiFlush pushes batched drawing into bmBits before Pixels() is read.
    GdiFlush();
    return drawn;
}

HBITMAP TextCanvas::Release()
{
    if (IsSelected(previousBitmap_))
        SelectObject(dc_, previousBitmap_);
    // Clearing these stops the destructor from reselecting, and Ready() turns false.
    previousBitmap_ = nullptr;
    pixels_ = PixelView{};
    return dib_.Release();
}
