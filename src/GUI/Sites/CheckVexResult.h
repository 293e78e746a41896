#pragma once
// Turns a drawing library result code into the failure the document model reports: 0 and 17
// (nothing to draw) pass; 7 (a letter that cannot be made) is logged and passes; 1 (stopped
// by the abort function) is thrown as a long 1; any other code as the framework's exception.

#include "Platform/Core/MacTypes.h"

void CheckVexResult(UInt16 code);
