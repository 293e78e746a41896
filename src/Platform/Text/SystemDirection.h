#pragma once
// The direction of the system's script, as the Script Manager keeps it: 0 left to right, -1
// right to left. Left to right unless set.

#include "Platform/Core/MacTypes.h"

SInt16 GetSysDirection();
void SetSysDirection(SInt16 value);
