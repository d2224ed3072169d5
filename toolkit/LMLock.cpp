#include "LMLock.h"

#include "LMToolkit.h"

wchar_t LockLabel[kLMLockLabelLength] = {};

namespace {

// How many batches of this thread hold the lock now.
thread_local int t_batchDepth = 0;

// Waits for the mutex; the handle to release, or null when it was not had.
HANDLE WaitForMutex(DWORD timeoutMs)
{
    DWORD result = WaitForSingleObject(LMMutex.Get(), timeoutMs);
    // An abandoned mutex is ours now: the thread that held it has ended.
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED ? LMMutex.Get() : nullptr;
}

void SetLockLabel(const wchar_t* label)
{
    int i = 0;
    for (; label && label[i] && i < kLMLockLabelLength - 1; ++i)
        LockLabel[i] = label[i];
    LockLabel[i] = L'\0';
}

}  // namespace

LMLock::LMLock(DWORD timeoutMs, const wchar_t* label)
{
    if (!LMMutex || t_batchDepth > 0) {
        held_ = true;
    } else {
        owned_ = WaitForMutex(timeoutMs);
        held_ = owned_ != nullptr;
    }
    if (held_)
        SetLockLabel(label);
}

LMLock::~LMLock()
{
    Release();
}

void LMLock::Release()
{
    if (owned_)
        ReleaseMutex(owned_);
    owned_ = nullptr;
    held_ = false;
}

LMLockBatch::LMLockBatch(DWORD timeoutMs)
{
    if (!LMMutex) {
        held_ = true;
        return;
    }
    if (t_batchDepth == 0)
        owned_ = WaitForMutex(timeoutMs);
    counted_ = t_batchDepth > 0 || owned_ != nullptr;
    if (counted_)
        ++t_batchDepth;
    held_ = counted_;
}

LMLockBatch::~LMLockBatch()
{
    if (counted_)
        --t_batchDepth;
    if (owned_)
        ReleaseMutex(owned_);
}
