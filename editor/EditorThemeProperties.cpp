// "Theme properties": the six texts of the view's theme in a modal dialog.

#include "CEditorMFCDoc.h"
#include "CEditorMFCView.h"
#include "CMDIFrameWnd.h"
#include "CWinApp.h"
#include "EditorDialogs.h"
#include "EditorIds.h"
#include "EditorObjects.h"

#include <cwchar>

CEditorMFCDoc* PropertiesDocument = nullptr;

namespace {

struct TextBox {
    UINT Id;
    HeapText CTheme::*Text;
};

const TextBox kTextBoxes[] = {
    {kIdThemeNameBox, &CTheme::Name},       {kIdThemeAuthorBox, &CTheme::Author},
    {kIdThemeVersionBox, &CTheme::Version}, {kIdThemeWebsiteBox, &CTheme::Website},
    {kIdThemeEmailBox, &CTheme::Email},     {kIdThemeDescriptionBox, &CTheme::Description},
};

CTheme* PropertiesTheme()
{
    return PropertiesDocument ? PropertiesDocument->Theme.get() : nullptr;
}

bool SameText(const wchar_t* first, const wchar_t* second)
{
    return std::wcscmp(first ? first : L"", second ? second : L"") == 0;
}

// The boxes into the theme's texts; true when one of them changed.
bool StoreTexts(HWND dialog, CTheme& theme)
{
    bool changed = false;
    for (const TextBox& box : kTextBoxes) {
        HeapText text;
        GetDlgItemTextAlloc(&text, dialog, static_cast<int>(box.Id));
        changed = changed || !SameText(text.get(), (theme.*box.Text).get());
        theme.*box.Text = std::move(text);
    }
    return changed;
}

}  // namespace

void CEditorMFCView::OnThemeProperties()
{
    PropertiesDocument = GetDocument();
    CWinApp* app = DocViewApp();
    HWND owner = app && app->MainFrame() ? app->MainFrame()->GetSafeHwnd() : nullptr;
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIdThemePropertiesDialog), owner,
                    EditorThemePropertiesDlgProc, 0);
    // The document may close later; nothing should name it then.
    PropertiesDocument = nullptr;
}

INT_PTR CALLBACK EditorThemePropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    CTheme* theme = PropertiesTheme();
    if (message == WM_INITDIALOG) {
        for (const TextBox& box : kTextBoxes) {
            if (theme && (theme->*box.Text))
                SetDlgItemTextW(dialog, static_cast<int>(box.Id), (theme->*box.Text).get());
        }
        SetFocus(GetDlgItem(dialog, kIdThemeNameBox));
        return FALSE;
    }
    // Cancel, and the close box with it, keeps the edits as OK does, but
    // only OK counts them as an edit of the document.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        const bool changed = theme && StoreTexts(dialog, *theme);
        if (changed && LOWORD(wParam) == IDOK)
            PropertiesDocument->SetModifiedFlag();
        EndDialog(dialog, LOWORD(wParam));
    }
    return FALSE;
}
