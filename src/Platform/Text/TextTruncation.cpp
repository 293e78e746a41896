#include "Platform/Text/TextTruncation.h"

#include <string>

namespace {

SInt32 FixedWidth(const unsigned char*, SInt32 byteCount) {
    return byteCount * kDefaultCharWidth;
}

TextWidthMeasurer gMeasurer = FixedWidth;

SInt32 Width(const std::string& text) {
    return MeasureTextWidth(reinterpret_cast<const unsigned char*>(text.data()),
                            SInt32(text.size()));
}

// The text with `keep` characters left, split around the ellipsis; the left side keeps the
// odd character.
std::string Shortened(const std::string& text, std::size_t keep, TruncCode where) {
    std::size_t left = where == truncMiddle ? (keep + 1) / 2 : keep;
    std::size_t right = keep - left;
    return text.substr(0, left) + char(kEllipsisChar) + text.substr(text.size() - right);
}

void Store(const std::string& text, Str255 theString) {
    theString[0] = UInt8(text.size());
    text.copy(reinterpret_cast<char*>(theString + 1), text.size());
}

} // namespace

TextWidthMeasurer SetTextWidthMeasurer(TextWidthMeasurer measurer) {
    TextWidthMeasurer previous = gMeasurer;
    gMeasurer = measurer ? measurer : FixedWidth;
    return previous;
}

SInt32 MeasureTextWidth(const unsigned char* text, SInt32 byteCount) {
    return gMeasurer(text, byteCount);
}

SInt16 TruncString(SInt16 width, Str255 theString, TruncCode truncWhere) {
    if (truncWhere != truncEnd && truncWhere != truncMiddle) return truncErr;
    std::string text(reinterpret_cast<const char*>(theString + 1), theString[0]);
    if (Width(text) <= width) return notTruncated;
    // Widths need not add up character by character (kerning), so each candidate is measured
    // whole, from the longest down.
    for (std::size_t keep = text.size(); keep-- > 0;) {
        std::string candidate = Shortened(text, keep, truncWhere);
        if (Width(candidate) <= width) {
            Store(candidate, theString);
            return truncated;
        }
    }
    theString[0] = 0;
    return truncated;
}
