// Measuring the current port's text.

#include "Platform/Fonts/PortText.h"

#include "Platform/Fonts/PortFont.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamped before the cast, so that large values stop at the SInt16 limits instead of wrapping.
SInt16 Round(double v) {
    return SInt16(std::clamp<double>(std::lround(v), -32768, 32767));
}

} // namespace

void GetFontInfo(FontInfo* info) {
    InitFonts();
    PortFont font = PortFont::Of(nullptr);
    if (font.face == nullptr) {
        *info = {0, 0, 0, 0};
        return;
    }
    const FontFace::Metrics& m = font.face->Units();
    // With 2048 units per em at size 12, an ascender of 1900 becomes 11.13 and is reported as 11.
    // FontInfo has the widest advance before the leading, the reverse of Metrics.
    const double scale = font.Scale();
    *info = {Round(m.ascender * scale), Round(m.descender * scale),
             Round(m.advanceWidthMax * scale), Round(m.lineGap * scale)};
}

SInt16 CharWidth(SInt16 ch) {
    // Only the low byte counts: 0x0141 measures 'A'.
    const UInt8 byte = UInt8(ch);
    return TextWidth(&byte, 0, 1);
}

SInt16 StringWidth(ConstStr255Param s) {
    return TextWidth(s + 1, 0, s[0]);
}

SInt16 TextWidth(const void* textBuf, SInt16 firstByte, SInt16 byteCount) {
    if (textBuf == nullptr || byteCount <= 0) return 0;
    InitFonts();
    const auto* text = static_cast<const UInt8*>(textBuf) + firstByte;
    return PortFont::Of(nullptr).Width(text, size_t(byteCount));
}
