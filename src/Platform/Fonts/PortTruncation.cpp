/*
 * Ties the shared truncation to the current port's font.
 */
#include "Platform/Fonts/PortTruncation.h"

#include "Platform/Fonts/PortText.h"

#include <algorithm>

namespace {

SInt32 PortWidth(const unsigned char* text, SInt32 byteCount) {
    // Capped at 32767, so a larger count cannot wrap to a negative SInt16.
    return TextWidth(text, 0, SInt16(std::min<SInt32>(byteCount, 0x7FFF)));
}

} // namespace

SInt16 TruncText(SInt16 width, Ptr textPtr, SInt16* length, TruncCode truncWhere) {
    return TruncTextWith(PortWidth, width, textPtr, length, truncWhere);
}
