/*
 * Locks a graphic's handle for a working form and unlocks it again.
 */
#include "Drawlib/v_typeform.h"

#include "Drawlib/v_entry.h"

#include "Platform/Memory/MacMemory.h"

namespace {

constexpr UInt16 kNotLockable = 13;

} // namespace

SInt16 OpenTypeData(void** formData, UInt32* formSize, Handle data) {
    // Lock before reading the master pointer: an unlocked block may move and leave formData stale.
    HLockHi(data);
    *formData = *data;
    *formSize = 0;
    if (*data != nullptr) {
        *formSize = UInt32(GetHandleSize(data));
        return 1;
    }
    HUnlock(data);
    theResult = kNotLockable;
    return 0;
}

void UnlockTypeData(Handle data) {
    if (data != nullptr) HUnlock(data);
}
