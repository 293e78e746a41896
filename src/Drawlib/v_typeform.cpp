#include "Drawlib/v_typeform.h"

#include "Drawlib/v_entry.h"

#include "Platform/Memory/MacMemory.h"

namespace {

constexpr UInt16 kNotLockable = 13;

} // namespace

SInt16 OpenTypeData(void** formData, Handle data) {
    HLockHi(data);
    *formData = *data;
    if (*data != nullptr) return 1;
    HUnlock(data);
    theResult = kNotLockable;
    return 0;
}

void UnlockTypeData(Handle data) {
    if (data != nullptr) HUnlock(data);
}
