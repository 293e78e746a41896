#pragma once
// The one place where the layer turns errno into the File Manager's result codes, and the
// description of the last sidecar that could not be read or written.

#include "Platform/Core/MacTypes.h"

#include <string>

namespace FileErrors {

OSErr FromErrno(int error);

// Keeps the description for Files::LastErrorMessage and returns ioErr.
OSErr SidecarFault(std::string message);

} // namespace FileErrors
