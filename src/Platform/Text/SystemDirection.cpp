/*
 * Keeps one process-wide direction, reducing any negative value to -1 and others to 0.
 */
#include "Platform/Text/SystemDirection.h"

namespace {

SInt16 sDirection = 0;

} // namespace

SInt16 GetSysDirection() {
    return sDirection;
}

void SetSysDirection(SInt16 value) {
    sDirection = value < 0 ? SInt16(-1) : SInt16(0);
}
