/*
 * Defines the shared DC slots and the scratch DC: LMInitDCCache gives each slot a
 * screen-compatible memory DC, and LMScratchDC makes its DC on first use.
 */
#include "LMDCCache.h"

LMSharedDCSlot LMSharedDCs[kLMSharedDCCount];
int LMSharedDCLast = 0;

namespace {

ScopedMemoryDC ScratchDC;

}  // namespace

int LMInitDCCache()
{
    ScopedWindowDC screen(nullptr);
    for (LMSharedDCSlot& slot : LMSharedDCs) {
        slot.Dc.Reset(CreateCompatibleDC(screen.Get()));
        slot.Selected = nullptr;
        slot.SavedDefault = nullptr;
    }
    LMSharedDCLast = 0;
    return 1;
}

void LMEmptySharedDCSlot(LMSharedDCSlot& slot)
{
    // An empty slot, or one without a saved default, is left as it is, so this can be called on
    // any slot.
    if (slot.Selected && slot.SavedDefault)
        SelectObject(slot.Dc.Get(), slot.SavedDefault);
    slot.Selected = nullptr;
    slot.SavedDefault = nullptr;
}

HDC LMScratchDC()
{
    if (!ScratchDC)
        ScratchDC.Reset(CreateCompatibleDC(nullptr));
    return ScratchDC.Get();
}
