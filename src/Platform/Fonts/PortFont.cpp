#include "Platform/Fonts/PortFont.h"

#include "Platform/Fonts/FontCatalog.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDefaultSize = 12;
// How much closer condensed characters stand.
constexpr double kCondensePixels = 1;

} // namespace

PortFont PortFont::Of(CGrafPtr port) {
    if (port == nullptr) GetPort(&port);
    PortFont font;
    font.style = GetPortTextFace(port);
    const SInt16 size = GetPortTextSize(port);
    font.size = size > 0 ? size : kDefaultSize;
    font.face = FontCatalog::Shared().Face(GetPortTextFont(port), font.style);
    return font;
}

UInt32 PortFont::Glyph(UInt8 c) const {
    if (face == nullptr || c < 0x20 || c == 0x7F) return 0;
    return face->Glyph(MacRomanToUnicode(c));
}

double PortFont::Advance(UInt8 c) const {
    if (face == nullptr || c < 0x20 || c == 0x7F) return 0;
    const double squeeze = (style & condense) ? kCondensePixels : 0;
    return std::max(face->Advance(Glyph(c)) * Scale() - squeeze, 0.0);
}

std::vector<double> PortFont::Positions(const UInt8* text, size_t count) const {
    std::vector<double> at(count + 1, 0);
    // Summed in font units and scaled once, so that long lines gather no rounding. Condensed
    // text draws each character a pixel closer to the one before, never back past it.
    const double squeeze = (style & condense) ? kCondensePixels : 0;
    int64_t units = 0;
    size_t printed = 0;
    auto place = [&](size_t i) {
        at[i] = double(units) * Scale() - squeeze * double(printed);
        if (i > 0) at[i] = std::max(at[i], at[i - 1]);
    };
    for (size_t i = 0; i < count; ++i) {
        place(i);
        if (face != nullptr && text[i] >= 0x20 && text[i] != 0x7F) {
            units += face->Advance(Glyph(text[i]));
            ++printed;
        }
    }
    place(count);
    return at;
}

SInt16 PortFont::Width(const UInt8* text, size_t count) const {
    return SInt16(std::clamp<double>(std::lround(Positions(text, count).back()), -32768, 32767));
}
