#pragma once
// The desktop's opener of help pages.

#include "Platform/Core/MacTypes.h"

#include <string>

// Shows the URI with the desktop's handler for it; 0, or the help viewer's failure.
OSStatus AHOpenURIOnDesktop(const std::string& uri);
