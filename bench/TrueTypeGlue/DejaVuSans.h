#pragma once
// The font the TrueType glue's benchmarks read: DejaVu Sans through the Font Manager.

#include "Platform/Fonts/Fonts.h"

#include <cstring>

inline FMFont DejaVuSansFont() {
    constexpr char kFamily[] = "DejaVu Sans";
    Str255 name;
    name[0] = UInt8(std::strlen(kFamily));
    std::memcpy(name + 1, kFamily, name[0]);
    SInt16 family = 0;
    GetFNum(name, &family);
    FMFont font = 0;
    FMGetFontFromFontFamilyInstance(family, 0, &font, nullptr);
    return font;
}
