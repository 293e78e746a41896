#pragma once
// The framework's scrap: the Scrap Manager's current scrap as handles, failures raised as
// LException with the Scrap Manager's result.

#include "Platform/Scrap/Scrap.h"

namespace UScrap {

// Puts the data as the flavour, emptying the clipboard first when reset is true.
void SetData(ResType dataType, Handle data, bool reset = true);
void SetData(ResType dataType, const void* data, SInt32 length, bool reset = true);
// The flavour's size, 0 when the clipboard lacks it; when ioData is given it is sized to the
// data and receives it. A clipboard that cannot be read, a handle that cannot grow or data that
// cannot be read raise.
SInt32 GetData(ResType dataType, Handle ioData);
void ClearData();

} // namespace UScrap
