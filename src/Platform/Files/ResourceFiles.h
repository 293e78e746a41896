#pragma once
// The Resource Manager's calls on files: a file's resource fork (its sidecar's) opened as a
// resource file over the in-memory maps of Platform/Resources. Changes are written back to
// the sidecar when the file is updated or closed; the fork stays open as an access path of
// the file until then, so the file is busy for deletion as on the old platform.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <string>

// Opens the resource fork as a resource file on top of the chain and makes it current. A file
// that is open as a resource file already gives its reference number again, with opWrErr in
// ResError, as on the old platform (it is not opened a second time). On failure -1,
// the current file unchanged, and ResError tells why: fnfErr for a missing file, eofErr for a
// file without a resource fork, mapReadErr for a damaged map, ioErr for a damaged sidecar.
SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission);

// Makes the file (when missing) with an empty resource fork; dupFNErr in ResError when the
// file already has a resource fork.
void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag);

namespace MacResources {

// Opens the plain file at the path (UTF-8) as a resource file holding a resource fork, such as
// the application's own resources built with the program, as OpenFork does; changes are
// written back through a temporary file beside it. A file that cannot be read gives -1 with
// the File Manager's result (fnfErr when it does not exist).
SInt16 OpenResourceFile(const std::string& path, SInt8 permission, OSErr* err);

} // namespace MacResources
