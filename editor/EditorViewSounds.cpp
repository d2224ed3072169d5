// The sounds page: the nine mouse events, each drawn bold when it has a
// sound, with buttons that assign, play and remove the sound.

#include "CEditorMFCDoc.h"
#include "CEditorMFCView.h"
#include "CWinApp.h"
#include "EditorIds.h"
#include "EditorObjects.h"
#include "EditorTexts.h"
#include "LMMessageBox.h"
#include "ScopedWin.h"
#include "SoundPreview.h"
#include "ThemeVocabulary.h"

#include <cwchar>
#include <string>

namespace {

// Nine sounds must leave room for the images in a theme body the theme
// reader accepts (256 MiB).
constexpr uint64_t kMaxSoundFileBytes = 16u * 1024 * 1024;
// Passed negated to CreateFontW, so 11 is the character height rather than the cell height.
constexpr int kRowTextHeight = 11;
// Gap between the row's left edge and its text.
constexpr int kRowTextInset = 6;

// A file of 1 byte up to the limit, under a path that fits 260 characters.
bool IsSoundFileSize(const wchar_t* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!path || std::wcslen(path) >= MAX_PATH ||
        !GetFileAttributesExW(path, GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // The two 32-bit halves make one size. A low half of 16,777,216 with a high half of 0 is
    // exactly the limit and passes; one byte more fails.
    const uint64_t size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return size > 0 && size <= kMaxSoundFileBytes;
}

// A null document gives a null theme, which each caller treats as nothing to do.
CTheme* ThemeOf(const CEditorMFCDoc* document)
{
    return document ? document->Theme.get() : nullptr;
}

bool IsEvent(int event)
{
    return event >= 0 && event < kMouseEventCount;
}

}  // namespace

int CEditorMFCView::SelectedSoundRow() const
{
    HWND list = GetDlgItem(SoundsPage, kIdSoundList);
    // LB_GETCURSEL gives -1 with no selection; any row outside the nine events also becomes -1.
    const int row = list ? static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)) : -1;
    return IsEvent(row) ? row : -1;
}

void CEditorMFCView::UpdateSoundButtons(int event)
{
    const CTheme* theme = ThemeOf(GetDocument());
    if (!theme)
        return;
    // An invalid event or an event with no sound disables both buttons; with no theme, both are
    // left as they are.
    const BOOL hasSound = IsEvent(event) && theme->GetSound(event);
    EnableWindow(GetDlgItem(SoundsPage, kIdRemoveButton), hasSound);
    EnableWindow(GetDlgItem(SoundsPage, kIdPlaySoundButton), hasSound);
}

void CEditorMFCView::PlaySound(int event)
{
    const CTheme* theme = ThemeOf(GetDocument());
    if (theme && IsEvent(event))
        PlaySoundPreview(theme->GetSound(event));
}

// Returns 1 when the sound is replaced and 0 otherwise. Only a file that is too large, too small
// or unloadable shows the box; a missing theme or a bad event fails silently.
int CEditorMFCView::SetSound(int event, const wchar_t* path)
{
    CTheme* theme = ThemeOf(GetDocument());
    if (!theme || !IsEvent(event))
        return 0;
    // Loaded aside first: a file that fails leaves the event's sound alone.
    CTheme loaded;
    if (!IsSoundFileSize(path) || !loaded.LoadSound(event, path)) {
        std::wstring text = std::wstring(kTextSoundUnreadable) + (path ? path : L"");
        LMMessageBox(SoundsPage, text.c_str(), AppTitle(), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // The preview is stopped before the assignment destroys the old sound object it may be
    // playing.
    StopSoundPreview(theme->GetSound(event));
    theme->Sounds[static_cast<size_t>(event)] =
        std::move(loaded.Sounds[static_cast<size_t>(event)]);
    // Marked only after the new sound is in place.
    MarkModified();
    return 1;
}

void CEditorMFCView::RemoveSound(int event)
{
    CTheme* theme = ThemeOf(GetDocument());
    if (!theme || !IsEvent(event) || !theme->GetSound(event))
        return;
    // Stopped before ClearSound drops the sound the preview may be using.
    StopSoundPreview(theme->GetSound(event));
    theme->ClearSound(event);
    MarkModified();
}

void CEditorMFCView::OnSoundListNotify()
{
    // With no selection, row is -1: both buttons are disabled and nothing plays.
    const int row = SelectedSoundRow();
    UpdateSoundButtons(row);
    PlaySound(row);
}

void CEditorMFCView::OnSoundButton(UINT id)
{
    const int row = SelectedSoundRow();
    if (row < 0)
        return;
    // Playing changes nothing, so the buttons and list are left as they are.
    if (id == kIdPlaySoundButton) {
        PlaySound(row);
        return;
    }
    if (id == kIdRemoveButton) {
        RemoveSound(row);
    } else if (id == kIdBrowseSoundButton) {
        std::wstring path;
        // A cancelled dialog returns before any refresh; a failed SetSound still refreshes.
        if (!AskOpenFile(SoundsPage, kSoundFilter, &path))
            return;
        SetSound(row, path.c_str());
    } else {
        return;
    }
    UpdateSoundButtons(row);
    // Repaints the list so the row's bold weight follows the sound just set or removed.
    InvalidateRect(GetDlgItem(SoundsPage, kIdSoundList), nullptr, TRUE);
}

void CEditorMFCView::DrawSoundRow(const DRAWITEMSTRUCT& item)
{
    // Rows past the nine events, and actions other than draw, select or focus, are not drawn.
    if (item.itemID >= static_cast<UINT>(kMouseEventCount) ||
        !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)))
        return;
    const CTheme* theme = ThemeOf(GetDocument());
    const bool hasSound = theme && theme->GetSound(static_cast<int>(item.itemID));
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    HDC dc = item.hDC;
    const RECT& row = item.rcItem;
    FillSolidRect(dc, row.left, row.top, row.right + 1, row.bottom + 1,
                  GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF oldColour =
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    {
        ScopedFont font(CreateFontW(-kRowTextHeight, 0, 0, 0, hasSound ? FW_BOLD : FW_NORMAL, 0, 0,
                                    0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH, L""));
        ScopedSelectObject selectFont(dc, font.Get());
        RECT text = row;
        text.left += kRowTextInset;
        // DT_NOPREFIX draws an '&' in a name as itself; DT_VCENTER only takes effect with
        // DT_SINGLELINE.
        DrawTextW(dc, kMouseEventNames[item.itemID], -1, &text,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The DC's text mode and colour go back to what they were before the row was drawn.
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
}
