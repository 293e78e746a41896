#pragma once
// The current port's font set by family name, for tests that measure and draw text.

#include "Platform/Fonts/Fonts.h"

#include <cstring>
#include <string>

namespace PortFontSupport {

// The family of the name; 0 when there is none (and -1 is never a family).
inline SInt16 Family(const char* name) {
    std::string pascal(1, char(std::strlen(name)));
    pascal += name;
    SInt16 number = -1;
    GetFNum(reinterpret_cast<const unsigned char*>(pascal.data()), &number);
    return number;
}

inline void UseFont(const char* name, SInt16 size) {
    InitFonts();
    TextFont(Family(name));
    TextSize(size);
}

} // namespace PortFontSupport
