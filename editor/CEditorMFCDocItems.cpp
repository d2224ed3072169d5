// The document's item operations: import, clear, copy and paste.

#include "CEditorMFCDoc.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace {

// The interval given to the single frame of a cleared entry's placeholder animation.
constexpr int kClearedInterval = 200;

// The placeholder is recognised by the animation's state name alone; an entry without an animation
// does not count as holding it.
bool HoldsPlaceholder(const CThemeEntry& entry)
{
    return entry.Animation && entry.Animation->Name == kPlaceholderStateName;
}

// An image file that exists, under a path that fits a 260-character buffer.
bool IsImportablePath(const wchar_t* path)
{
    // Null, empty and over-long paths fail before the file system is asked; a path of exactly
    // MAX_PATH characters is rejected because it leaves no room for the terminator.
    if (!path || !*path || std::wcslen(path) >= MAX_PATH)
        return false;
    DWORD attributes = GetFileAttributesW(path);
    // A directory or a path whose attributes cannot be read is not importable.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The decoded image of an importable file, or null.
std::unique_ptr<LMBitmap> LoadImportImage(const wchar_t* path)
{
    if (!IsImportablePath(path))
        return nullptr;
    auto bitmap = std::make_unique<LMBitmap>(path, 0);
    // Decoding is judged by the bitmap itself: no pixels or a non-positive width or height counts
    // as a file that did not decode.
    if (!bitmap->HasPixels() || bitmap->Width <= 0 || bitmap->Height <= 0)
        return nullptr;
    return bitmap;
}

// Steps common to the three kinds; the entry ends up cleared on failure.
int ImportImage(CThemeEntry* entry, const wchar_t* path, const wchar_t* stateName, int hitMode)
{
    if (!entry)
        return 0;
    // Both values are read before ClearItem replaces the animation with the placeholder and sets
    // Frames to 1. An entry without an animation is left untouched by ClearItem, so it keeps its
    // frame count.
    bool framesFromImage = HoldsPlaceholder(*entry);
    int keptFrames = entry->Frames;
    CEditorMFCDoc::ClearItem(entry);
    // A file that does not decode leaves the placeholder in place.
    auto bitmap = LoadImportImage(path);
    // On this failure path the entry has already been cleared, unless it had no animation.
    if (!bitmap)
        return 0;
    // Frames are square: as many as the strip is heights wide. Kept frames
    // never outnumber the new image's columns, which would leave them empty.
    entry->Frames = framesFromImage ? std::max(1, bitmap->Width / bitmap->Height)
                                    : std::clamp(keptFrames, 1, bitmap->Width);
    // Frames was set just above. A placeholder entry given a 96x32 strip gets 96/32 = 3 frames. An
    // entry that had 5 frames, given an image 4 pixels wide, is clamped to 4. The ping-pong flag
    // is added only for alternate entries.
    int flags = LMFrameLoop | LMFrameInterruptible | (entry->Alternate ? LMFramePingPong : 0);
    // The decoded bitmap's ownership moves into the entry's new animation.
    entry->SetUpAnimation(std::move(bitmap), stateName, flags, true, hitMode);
    return 1;
}

}  // namespace

bool CEditorMFCDoc::CanImportImage(const wchar_t* path)
{
    // The whole file is decoded only to answer the question, then discarded.
    return LoadImportImage(path) != nullptr;
}

CThemeCursor* CEditorMFCDoc::FindCursor(int role, int pressed) const
{
    // Any nonzero pressed picks the left-button-down state.
    int state = pressed ? kCursorStateLeftDown : kCursorStateNormal;
    // With no theme every lookup is null, so the import, clear, copy and paste operations do
    // nothing and an import returns 0.
    return Theme ? Theme->FindCursor(role, state, kThemeCursorGroup) : nullptr;
}

CThemeEffect* CEditorMFCDoc::GetEffect(int slot) const
{
    return Theme ? Theme->GetEffect(slot) : nullptr;
}

CThemeTrail* CEditorMFCDoc::GetTrail(int slot) const
{
    return Theme ? Theme->GetTrail(slot) : nullptr;
}

int CEditorMFCDoc::ImportCursorImage(int role, int pressed, const wchar_t* path)
{
    wchar_t name[32];
    // Cursor states are named role-state with both as numbers, so role 3 pressed gives "3-"
    // followed by the left-down state's number.
    std::swprintf(name, 32, L"%lu-%lu", static_cast<unsigned long>(role),
                  static_cast<unsigned long>(pressed ? kCursorStateLeftDown : kCursorStateNormal));
    // Cursor animations are never hit; effects and trails pass hit mode 0.
    return ImportEntryImage(FindCursor(role, pressed), path, name, LMHitNever);
}

int CEditorMFCDoc::ImportEffectImage(int slot, const wchar_t* path)
{
    return ImportEntryImage(GetEffect(slot), path, L"Default", 0);
}

int CEditorMFCDoc::ImportTrailImage(int slot, const wchar_t* path)
{
    return ImportEntryImage(GetTrail(slot), path, L"Default", 0);
}

int CEditorMFCDoc::ImportEntryImage(CThemeEntry* entry, const wchar_t* path,
                                    const wchar_t* stateName, int hitMode)
{
    // Even a failed import has cleared the entry.
    if (entry)
        SetModifiedFlag();
    return ImportImage(entry, path, stateName, hitMode);
}

void CEditorMFCDoc::ClearItem(CThemeEntry* entry)
{
    if (!entry || !entry->Animation)
        return;
    // Any animation is replaced, even one already holding the placeholder, with a fresh copy of
    // the placeholder state.
    entry->Animation = std::make_unique<LMBitmapState>(kPlaceholderStateName, Placeholder(), true);
    entry->Frames = 1;
    entry->Animation->SetFrames(1, kClearedInterval, LMFrameInterruptible);
}

void CEditorMFCDoc::ClearCursor(int role, int pressed)
{
    ClearEntry(FindCursor(role, pressed));
}

void CEditorMFCDoc::ClearEffect(int slot)
{
    ClearEntry(GetEffect(slot));
}

void CEditorMFCDoc::ClearTrail(int slot)
{
    ClearEntry(GetTrail(slot));
}

void CEditorMFCDoc::ClearEntry(CThemeEntry* entry)
{
    // Only an entry with an animation changes, so clearing an empty slot does not mark the
    // document modified.
    if (entry && entry->Animation)
        SetModifiedFlag();
    ClearItem(entry);
}

void CEditorMFCDoc::PasteEntry(CThemeEntry* entry)
{
    if (!entry)
        return;
    // The flag is set even when the clipboard entry matches the entry already there.
    entry->CopyFrom(ClipboardEntry());
    SetModifiedFlag();
}

namespace {

void CopyToClipboard(const CThemeEntry* entry)
{
    // This overwrites the single clipboard entry that every document pastes from, so a copy in one
    // document can be pasted into another.
    if (entry)
        CEditorMFCDoc::ClipboardEntry().CopyFrom(*entry);
}

}  // namespace

void CEditorMFCDoc::CopyCursor(int role, int pressed)
{
    CopyToClipboard(FindCursor(role, pressed));
}

void CEditorMFCDoc::CopyEffect(int slot)
{
    CopyToClipboard(GetEffect(slot));
}

void CEditorMFCDoc::CopyTrail(int slot)
{
    CopyToClipboard(GetTrail(slot));
}

void CEditorMFCDoc::PasteCursor(int role, int pressed)
{
    PasteEntry(FindCursor(role, pressed));
}

void CEditorMFCDoc::PasteEffect(int slot)
{
    PasteEntry(GetEffect(slot));
}

void CEditorMFCDoc::PasteTrail(int slot)
{
    PasteEntry(GetTrail(slot));
}
