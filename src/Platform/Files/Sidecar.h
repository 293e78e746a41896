#pragma once
// The AppleDouble sidecar "._name" beside a file, which holds its Finder information and its
// resource fork.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/AppleDouble.h"

#include <string>

namespace Sidecar {

std::string PathFor(const std::string& itemPath);
// noErr with the document; fnfErr when the file has none; ioErr when it is damaged (see
// Files::LastErrorMessage).
OSErr Read(const std::string& itemPath, AppleDouble& document);
// Replaces the sidecar atomically; ioErr, with the sidecar left as it was, when the document
// has more entries than a sidecar holds (see Files::LastErrorMessage).
OSErr Write(const std::string& itemPath, const AppleDouble& document);
// A sidecar that is not there is no error.
OSErr Remove(const std::string& itemPath);

// The Finder information of the file: the sidecar's, or without one the type and creator of
// its extension. rsrcLength (may be null) receives the resource fork's length, created (may be
// null) the creation date the sidecar keeps, in seconds since 1970, and is left alone without.
OSErr GetInfo(const std::string& itemPath, FInfo& info, FXInfo& extended, SInt64* rsrcLength,
              SInt64* created = nullptr);

} // namespace Sidecar
