/*
 * Deletes a theme file, treating an already missing file or path as success and showing the
 * system's error text in a message box on any other failure. After a successful or already-done
 * delete it also removes the theme's preview cache.
 */
#include "ThemeFileDeletion.h"

#include "LMMessageBox.h"
#include "PreviewCache.h"

#include <shlwapi.h>

#include <cwchar>
#include <string>

namespace
{

constexpr DWORD kReasonChars = 512;

std::wstring SystemErrorText(DWORD error)
{
    wchar_t text[kReasonChars] = {};
    // Language 0 lets the system pick the language; if formatting fails the text stays empty.
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        text, kReasonChars, nullptr);
    return text;
}

// The cache of a theme that is gone would show it again.
void DeletePreviewCache(const wchar_t* path)
{
    wchar_t folder[MAX_PATH], cache[MAX_PATH];
    // A path of MAX_PATH characters or more would not fit the buffers, so its cache is left alone.
    if (wcslen(path) >= MAX_PATH)
        return;
    wcscpy(folder, path);
    PathRemoveFileSpecW(folder);
    if (PreviewCachePath(folder, path, cache))
        DeleteFileW(cache);
}

} // namespace

bool DeleteThemeFileOrSayWhy(HWND owner, const wchar_t* path, const wchar_t* caption)
{
    if (!DeleteFileW(path)) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            LMMessageBox(owner, SystemErrorText(error).c_str(), caption, MB_OK | MB_ICONERROR);
            return false;
        }
    }
    DeletePreviewCache(path);
    return true;
}
