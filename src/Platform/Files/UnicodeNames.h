#pragma once
// Names as the reference-based calls take them: UTF-16, with the ':' of a POSIX name shown as
// '/'.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <string>

namespace UnicodeNames {

// The name on disk; bdNamErr for an empty name, malformed UTF-16, NUL or ':', "." and "..",
// and sidecar names.
OSErr ToDisk(const UniChar* name, UniCharCount length, std::string& diskName);
// At most 255 UTF-16 units of the name on disk.
void FromDisk(const std::string& diskName, HFSUniStr255& name);

} // namespace UnicodeNames
