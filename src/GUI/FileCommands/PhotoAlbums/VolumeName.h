#pragma once
// The name of the start-up volume, the one that holds "/", as the files layer names it.

#include "Platform/Files/FileRecords.h"

// False, with a log line, when the file system cannot tell it.
bool GetVolumeName(HFSUniStr255& name);
