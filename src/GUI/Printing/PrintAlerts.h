#pragma once
// The stop alerts of printing failures, shown with the desktop's floating windows deactivated.

#include "Platform/Core/MacTypes.h"

namespace PrintAlerts {

void Stop(SInt16 alertID);
// With the code, as a signed decimal number, in ^0.
void StopWithCode(SInt16 alertID, SInt32 code);

} // namespace PrintAlerts
