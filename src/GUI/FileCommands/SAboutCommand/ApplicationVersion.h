#pragma once
// The program's version text for the about box, worked out from its bundle's version
// information: the packed 32-bit version number when it has one, else the first piece of the
// bundle version's text that has the form of a version number.

#include "Platform/CoreFoundation/CFString.h"

#include <cstddef>

namespace ApplicationVersion {

// The program's packed version number: major version as two decimal digits in the top byte,
// minor version and bug-fix version in the next two nibbles.
inline constexpr UInt32 kVersionNumber = 0x01008000;
// The program's bundle version text.
inline constexpr const char* kVersionText = "1.0.0";

} // namespace ApplicationVersion

// Writes the program's version text into the buffer, NUL-terminated; false (logged) without a
// buffer or a main bundle.
bool GetApplicationVersion(char* buffer, std::size_t size);
// The same from a given version number and the text description of the bundle version value
// (0 and null when the bundle has none).
bool GetApplicationVersion(char* buffer, std::size_t size, UInt32 versionNumber,
                           CFStringRef versionDescription);
// Whether the text has the form of a version number: at least 6 characters, 3 or 4 pieces
// between dots, the first of 1 or 2 digits, every later one of 1 or 2 characters that begin
// with a digit. A null text is logged.
bool IsVersionString(CFStringRef text);
