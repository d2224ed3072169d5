/*
 * While alive, routes message boxes through LMSetMessageBoxHandler to record each one and return
 * answer_, read at each call, or show it with MessageBoxW when answer_ is 0.
 */
#include "MessageBoxRecorder.h"

#include "LMMessageBox.h"

MessageBoxRecorder::MessageBoxRecorder(int answer) : answer_(answer)
{
    LMSetMessageBoxHandler(
        [this](HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
            boxes_.push_back({owner, text ? text : L"", caption ? caption : L"", type});
            return answer_ ? answer_ : MessageBoxW(owner, text, caption, type);
        });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    LMSetMessageBoxHandler(nullptr);
}
