/*
 * LMBitmap wraps a 32-bit bottom-up DIB section with pixel rows, a reference count and a DC. A
 * bitmap either keeps its own memory DC with the DIB selected, or, with the shared-DC flag,
 * borrows a slot of the shared DC cache only when GetDC is called. Constructors create or adopt
 * the DIB (converting other bitmaps to 32 bpp), take the flags, refresh the cached BITMAP
 * description, then attach the DC, in that order. Whenever the DIB is freed or swapped, it is
 * first deselected from whichever DC holds it.
 */
#include "LMBitmap.h"

#include "LMDCCache.h"

#include <cstring>

namespace {

// True for a DIB section we can address as 32-bit bottom-up rows.
bool IsBottomUpDib32(HBITMAP bitmap)
{
    // GetObjectW fills a whole DIBSECTION only for a DIB section; a device bitmap returns the
    // smaller BITMAP size and is rejected here.
    DIBSECTION section{};
    if (GetObjectW(bitmap, sizeof(section), &section) != sizeof(section))
        return false;
    // A positive biHeight marks bottom-up rows; top-down sections carry a negative height.
    return section.dsBm.bmBits && section.dsBm.bmBitsPixel == 32 && section.dsBmih.biHeight > 0;
}

}  // namespace

HBITMAP LMBitmap::CreateDibSection(int width, int height, int bitsPerPixel)
{
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0 || bitsPerPixel > 32)
        return nullptr;
    // Rows are padded to 32 bits: width 3 at 24 bpp gives (72 + 31) / 32 = 3 words, 12 bytes. Done
    // in 64 bits so the product with height cannot overflow before the limit check.
    uint64_t rowBytes = ((static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32) * 4;
    if (rowBytes * static_cast<uint64_t>(height) > kLMMaxDibBytes)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // positive: bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biXPelsPerMeter = 72;
    info.bmiHeader.biYPelsPerMeter = 72;
    // With DIB_RGB_COLORS no DC is read: a screen DC would cost a round trip
    // per bitmap.
    void* bits = nullptr;
    // The bits pointer is not kept; pixels are reached later through GetObjectW.
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

HBITMAP LMBitmap::CreateDib32(int width, int height)
{
    return CreateDibSection(width, height, 32);
}

// Also converts 32-bit bitmaps without pixel memory (device bitmaps) and
// top-down sections: every pixel routine needs bottom-up rows it can address.
int LMBitmap::ConvertTo32Bpp(HBITMAP* bitmap)
{
    // Returns 0 both when nothing needs converting and when conversion fails; either way *bitmap
    // is left as it was.
    if (!bitmap || !*bitmap || IsBottomUpDib32(*bitmap))
        return 0;
    BITMAP description{};
    if (!GetObjectW(*bitmap, sizeof(description), &description))
        return 0;
    ScopedBitmap converted(CreateDib32(description.bmWidth, description.bmHeight));
    if (!converted)
        return 0;
    ScopedMemoryDC source(CreateCompatibleDC(nullptr));
    ScopedMemoryDC target(CreateCompatibleDC(nullptr));
    {
        ScopedSelectObject selectSource(source.Get(), *bitmap);
        ScopedSelectObject selectTarget(target.Get(), converted.Get());
        if (!selectSource.Selected() || !selectTarget.Selected() ||
            !BitBlt(target.Get(), 0, 0, description.bmWidth, description.bmHeight, source.Get(),
                    0, 0, SRCCOPY))
            return 0;
    }
    // The caller's bitmap is replaced: the original is deleted and the converted one handed over.
    DeleteObject(*bitmap);
    *bitmap = converted.Release();
    return 1;
}

void LMBitmap::TakeFlags(int flags)
{
    // Each flag is stored as 0 or 1.
    ColorKeyed = (flags & LMBitmapColorKeyed) ? 1 : 0;
    HasAlpha = (flags & LMBitmapHasAlpha) ? 1 : 0;
    Premultiplied = (flags & LMBitmapPremultiplied) ? 1 : 0;
    SharedDC = (flags & LMBitmapSharedDC) ? 1 : 0;
}

void LMBitmap::RefreshDescription()
{
    // Cleared first so a null handle leaves Width, Height and bmBits at zero.
    Dib = BITMAP{};
    if (Handle)
        GetObjectW(Handle.Get(), sizeof(Dib), &Dib);
    Width = Dib.bmWidth;
    Height = Dib.bmHeight;
}

void LMBitmap::AttachOwnDC()
{
    // Shared bitmaps get a DC only when GetDC asks for a slot.
    if (SharedDC)
        return;
    OwnDC.Reset(CreateCompatibleDC(nullptr));
    if (OwnDC && Handle)
        PrevBitmap = SelectObject(OwnDC.Get(), Handle.Get());
}

LMBitmap::LMBitmap(int width, int height, int flags) : Handle(CreateDib32(width, height))
{
    TakeFlags(flags);
    RefreshDescription();
    AttachOwnDC();
}

// Flags and FrameCount are copied; RefCount and Keep are not. Pixels are copied only when both
// bitmaps have them and the sizes match.
LMBitmap::LMBitmap(const LMBitmap& source) : Handle(CreateDib32(source.Width, source.Height))
{
    FrameCount = source.FrameCount;
    NoBlend = source.NoBlend;
    HasAlpha = source.HasAlpha;
    ColorKeyed = source.ColorKeyed;
    Premultiplied = source.Premultiplied;
    SharedDC = source.SharedDC;
    RefreshDescription();
    AttachOwnDC();
    if (HasPixels() && source.HasPixels() && Width == source.Width && Height == source.Height)
        std::memcpy(Dib.bmBits, source.Dib.bmBits, static_cast<size_t>(Dib.bmWidthBytes) * Height);
}

LMBitmap::LMBitmap(HBITMAP bitmap, int flags)
{
    // On success the handle is replaced by a converted copy and the original deleted; on failure
    // the original is adopted unchanged.
    ConvertTo32Bpp(&bitmap);
    Handle.Reset(bitmap);
    TakeFlags(flags);
    RefreshDescription();
    AttachOwnDC();
}

LMBitmap::~LMBitmap()
{
    // Deselecting comes before the resets so the DIB is never deleted while selected.
    if (SharedDC)
        ReleaseSharedDC();
    else if (OwnDC && PrevBitmap)
        SelectObject(OwnDC.Get(), PrevBitmap);
    OwnDC.Reset();
    Handle.Reset();
    PrevBitmap = nullptr;
}

int LMBitmap::AddRef()
{
    return ++RefCount;
}

int LMBitmap::Release()
{
    // Keep holds the object alive at a count of zero or below.
    int count = --RefCount;
    if (count <= 0 && !Keep) {
        delete this;
        return 0;
    }
    return count;
}

HDC LMBitmap::GetDC()
{
    if (!SharedDC)
        return OwnDC.Get();
    // A slot already holding this bitmap is reused; otherwise the next slot in turn is emptied and
    // taken. With six slots and LMSharedDCLast at 5, slot 0 is next. A later GetDC of another
    // shared bitmap can evict this one, so the DC should not be held across such calls.
    for (int i = 0; i < kLMSharedDCCount; ++i) {
        if (Handle && LMSharedDCs[i].Selected == Handle.Get()) {
            LMSharedDCLast = i;
            return LMSharedDCs[i].Dc.Get();
        }
    }
    LMSharedDCLast = (LMSharedDCLast + 1) % kLMSharedDCCount;
    LMSharedDCSlot& slot = LMSharedDCs[LMSharedDCLast];
    // The slot is emptied before the checks, so its previous bitmap is deselected even when this
    // call returns null.
    LMEmptySharedDCSlot(slot);
    if (!Handle || !slot.Dc)
        return nullptr;
    slot.SavedDefault = SelectObject(slot.Dc.Get(), Handle.Get());
    slot.Selected = Handle.Get();
    return slot.Dc.Get();
}

void LMBitmap::ReleaseSharedDC()
{
    // Every slot is scanned, as the bitmap may be selected in any of them.
    if (!Handle)
        return;
    for (LMSharedDCSlot& slot : LMSharedDCs) {
        if (slot.Selected == Handle.Get())
            LMEmptySharedDCSlot(slot);
    }
}

// The old DIB is deselected before Reset deletes it; the new one is then selected into the own DC.
void LMBitmap::ReplaceDib(HBITMAP dib)
{
    if (SharedDC)
        ReleaseSharedDC();
    else if (OwnDC && PrevBitmap)
        SelectObject(OwnDC.Get(), PrevBitmap);
    PrevBitmap = nullptr;
    Handle.Reset(dib);
    if (!SharedDC && OwnDC && Handle)
        PrevBitmap = SelectObject(OwnDC.Get(), Handle.Get());
    RefreshDescription();
}

uint32_t* LMBitmap::Row(int y) const
{
    auto* bits = static_cast<uint8_t*>(Dib.bmBits);
    // y counts from the top while memory holds rows bottom-up: with Height 4, y = 0 lies at offset
    // 3 × stride.
    return reinterpret_cast<uint32_t*>(bits + static_cast<size_t>(Height - 1 - y) * Dib.bmWidthBytes);
}

int LMBitmap::TrimToFrames(int frameCount)
{
    // Acts only when the width is not a multiple of the frame count: width 10 with 3 frames
    // becomes 9, dropping the rightmost column.
    if (frameCount < 1 || frameCount > Width || Width % frameCount == 0 || !HasPixels())
        return 0;
    int newWidth = frameCount * (Width / frameCount);
    HBITMAP trimmed = CreateDib32(newWidth, Height);
    if (!trimmed)
        return 0;
    BITMAP target{};
    GetObjectW(trimmed, sizeof(target), &target);
    for (int y = 0; y < Height; ++y) {
        // The same top-to-bottom row mapping, using the new DIB's stride.
        auto* row = static_cast<uint8_t*>(target.bmBits) + static_cast<size_t>(Height - 1 - y) * target.bmWidthBytes;
        std::memcpy(row, Row(y), static_cast<size_t>(newWidth) * 4);
    }
    ReplaceDib(trimmed);
    return 1;
}
