#pragma once
// File specifications read out of Apple-event lists (the files of open, import and recent
// documents events).

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Files/FileRecords.h"

// The item at a position (from 1) of the list as a file specification. Throws the framework's
// exception with the manager's error when the item cannot be read, and errAECoercionFail when
// it is no whole specification or its name is longer than a file name may be.
FSSpec NthFileSpecOfList(const AEDesc& list, SInt32 index);
