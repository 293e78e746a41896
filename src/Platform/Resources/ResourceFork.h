#pragma once
// Opening resource maps over the bytes of a resource fork, wherever the fork is kept. The
// files layer reads a file's fork, opens it here, and gives a write-back that stores the
// serialised fork again when the map is updated or closed with changes.

#include "Platform/Core/MacTypes.h"
#include "Platform/Resources/ResourceMap.h"

#include <string>
#include <vector>

namespace MacResources {

// The File Manager's read-only permission (fsRdPerm); other permissions allow writing.
constexpr SInt8 kReadPermission = 1;

// Opens the fork as a resource file on top of the chain and makes it current. Returns its
// reference number, or -1 with the current file unchanged: eofErr for an empty fork, mapReadErr
// for a damaged one (see LastErrorMessage). The result is also in err (may be null) and
// ResError. Without a write-back, or with read-only permission, changes are refused.
SInt16 OpenFork(std::vector<UInt8> bytes, SInt8 permission, WriteBack writeBack, OSErr* err);

// Opens a new, empty resource file that is written at its first update or close.
SInt16 NewFork(SInt8 permission, WriteBack writeBack, OSErr* err);

// The bytes of an empty resource fork, as creating a resource file writes them.
std::vector<UInt8> EmptyForkBytes();

// The open file's fork as it would be written now; empty with resFNotFound for a number that is
// not open, or dskFulErr for a map too large for the format.
std::vector<UInt8> Serialize(SInt16 refNum, OSErr* err);

// What went wrong with the last fork that could not be read or written, for the error log.
const std::string& LastErrorMessage();

// Closes every open resource file, writing their changes, and restores the settings; for
// quitting and for tests.
void CloseAll();

} // namespace MacResources
