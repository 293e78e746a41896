#pragma once
// The desktop's names of the clipboard's flavours (its targets) and the conversions of text
// between the program's Mac Roman with carriage returns and the desktop's UTF-8 with line feeds.

#include "Platform/Scrap/Scrap.h"

#include <string>
#include <string_view>

namespace ScrapTargets {

inline constexpr const char* kUTF8String = "UTF8_STRING";
inline constexpr const char* kTextPlainUTF8 = "text/plain;charset=utf-8";
inline constexpr const char* kPNG = "image/png";

// The target that carries the flavour's bytes as they are.
std::string PrivateTarget(ScrapFlavorType flavor);
// The flavour whose bytes the target carries; 0 for any other target.
ScrapFlavorType FlavorOfTarget(std::string_view target);

// Mac Roman text as UTF-8, each carriage return a line feed.
std::string TextToDesktop(std::string_view macRoman);
// UTF-8 text as Mac Roman (through the text layer's conversion), each CRLF and LF a carriage
// return.
std::string TextFromDesktop(std::string_view utf8);

} // namespace ScrapTargets
