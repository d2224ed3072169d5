/*
 * Sends every message box through one function that fills in a default owner and passes the box to
 * an installed handler or to MessageBoxW. Error and notice boxes first check a thread-local chain
 * of LMQuietErrors scopes, where the innermost scope counts error boxes it holds back and drops
 * notices when it holds them. Each scope links to the scope that was innermost before it and
 * restores it when destroyed, so scopes must end in reverse order of creation on their own thread.
 */
#include "LMMessageBox.h"

#include <shlwapi.h>

#include <utility>

namespace {

LMMessageBoxHandler g_handler;
HWND g_defaultOwner = nullptr;
thread_local LMQuietErrors* t_quiet = nullptr;

}  // namespace

int LMMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    // IsWindow passes over a default owner whose window no longer exists.
    if (!owner && g_defaultOwner && IsWindow(g_defaultOwner))
        owner = g_defaultOwner;
    if (g_handler)
        return g_handler(owner, text, caption, type);
    return MessageBoxW(owner, text, caption, type);
}

LMMessageBoxHandler LMSetMessageBoxHandler(LMMessageBoxHandler handler)
{
    return std::exchange(g_handler, std::move(handler));
}

void LMSetDefaultBoxOwner(HWND owner)
{
    g_defaultOwner = owner;
}

int LMErrorBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    if (t_quiet) {
        ++t_quiet->count_;
        return 0;
    }
    return LMMessageBox(owner, text, caption, type);
}

int LMReadErrorBox(const wchar_t* path)
{
    wchar_t text[512];
    wnsprintfW(text, ARRAYSIZE(text), L"Error reading '%s' (12)", path);
    return LMErrorBox(nullptr, text, L"Error", MB_ICONWARNING);
}

int LMNoticeBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    return t_quiet && t_quiet->holdsNotices_ ? 0 : LMMessageBox(owner, text, caption, type);
}

LMQuietErrors::LMQuietErrors(bool holdNotices)
    : outer_(t_quiet), holdsNotices_(holdNotices || (outer_ && outer_->holdsNotices_))
{
    t_quiet = this;
}

LMQuietErrors::~LMQuietErrors()
{
    t_quiet = outer_;
}
