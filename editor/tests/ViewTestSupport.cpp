/*
 * Starts the editor application for the view tests and provides the helpers that drive and inspect
 * its windows. StartView starts the application, takes the first document's first view and sizes
 * it to 900 by 600, the size the layout tests build their expected values from. SelectTab makes a
 * tab change as the user would, and ShowEveryTab uses it to make every page. The other helpers
 * read back rectangles in parent coordinates, window styles and texts. EditorPaneTest routes file
 * dialogs to a handler that records each filter and answers with Answer, and it removes that
 * handler only after the base teardown.
 */
#include "ViewTestSupport.h"

#include "EditorIds.h"
#include "FileDialog.h"
#include "LMTextState.h"

#include <commctrl.h>

#include <cstdarg>

void EditorViewTest::StartView()
{
    ASSERT_TRUE(Start());
    view_ = View(0);
    ASSERT_NE(nullptr, view_);
    view_->OnSize(0, 900, 600);
}

CEditorMFCView* EditorViewTest::View(size_t document) const
{
    CEditorMFCDoc* owner = Document(document);
    if (!owner || owner->Views().empty())
        return nullptr;
    // The cast returns null when the first view is not a CEditorMFCView.
    return dynamic_cast<CEditorMFCView*>(owner->Views().front());
}

void SelectTab(const CEditorMFCView& view, int tab)
{
    HWND tabs = GetDlgItem(view.TabHost, kIdTabControl);
    SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the notification is built and sent to the tab host
    // by hand.
    NMHDR header = {tabs, kIdTabControl, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(view.TabHost, WM_NOTIFY, kIdTabControl, reinterpret_cast<LPARAM>(&header));
}

void ShowEveryTab(const CEditorMFCView& view)
{
    // The cursors tab comes last, so every page is made and the cursors page is the current one
    // afterwards.
    for (int tab : {kEffectsTab, kTrailsTab, kSoundsTab, kCursorsTab})
        SelectTab(view, tab);
}

std::vector<int> ChildRectOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    // The RECT is passed as two POINTs and mapped from the screen into the parent's client
    // coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<int> ObjectRect(const LMObj* object)
{
    if (!object)
        return {};
    return {object->VisibleX, object->VisibleY, object->VisibleWidth, object->VisibleHeight};
}

bool HasVisibleStyle(HWND window)
{
    // Checks the WS_VISIBLE style bit only, so a window can count as visible here even when its
    // parent is hidden.
    return window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE);
}

std::wstring ObjectText(const LMObj* object)
{
    auto* state = object ? dynamic_cast<LMTextState*>(object->CurrentState) : nullptr;
    return state ? state->Text : L"(no text)";
}

std::wstring PaneTitleOf(const CEditorMFCView& view, int grid)
{
    return ObjectText(view.PaneTitleText(grid));
}

Texts BoxTexts(HWND dialog, const Ints& ids)
{
    Texts texts;
    for (int id : ids) {
        wchar_t text[64] = {};
        GetDlgItemTextW(dialog, id, text, 64);
        texts.push_back(text);
    }
    return texts;
}

namespace {

BOOL CALLBACK TakeVisibleDialog(HWND window, LPARAM result)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // "#32770" is the system dialog class; enumeration continues past every window that is not a
    // visible dialog.
    if (wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    // Returning FALSE ends the enumeration at the first visible dialog.
    return FALSE;
}

}  // namespace

HWND DialogOfThread(DWORD thread)
{
    HWND found = nullptr;
    EnumThreadWindows(thread, TakeVisibleDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring Format(const wchar_t* format, ...)
{
    wchar_t text[512];
    va_list arguments;
    va_start(arguments, format);
    vswprintf(text, 512, format, arguments);
    va_end(arguments);
    return text;
}

void EditorPaneTest::SetUp()
{
    DocSetFileDialogHandler([this](OPENFILENAMEW& dialog, FileDialogKind) {
        std::wstring name = dialog.lpstrFilter;
        // lpstrFilter holds two null-terminated strings, and they are recorded as "name|pattern".
        Filters.push_back(name + L"|" + (dialog.lpstrFilter + name.size() + 1));
        // An empty Answer, or one with no room for its terminator in nMaxFile, makes the dialog
        // report a cancel.
        if (Answer.empty() || Answer.size() >= dialog.nMaxFile)
            return FALSE;
        wcscpy(dialog.lpstrFile, Answer.c_str());
        return TRUE;
    });
    StartView();
    ShowEveryTab(*view_);
}

void EditorPaneTest::TearDown()
{
    world_.Holds = nullptr;
    EditorViewTest::TearDown();
    // The handler is removed only after the base teardown has run.
    DocSetFileDialogHandler(nullptr);
}

void EditorPaneTest::Notify(HWND dialog, int id, int code)
{
    // lParam carries the control's handle, as a real WM_COMMAND from that control does.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
