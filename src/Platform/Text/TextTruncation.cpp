/*
 * Shortens text by trying ever shorter candidates, each with an ellipsis, until one measures
 * within the width. TruncString unpacks the length byte and passes the installed measurer to
 * TruncTextWith, which does the work on a plain buffer. The installed measurer is shared by the
 * whole program and is never null.
 */
#include "Platform/Text/TextTruncation.h"

#include <string>

namespace {

SInt32 FixedWidth(const unsigned char*, SInt32 byteCount) {
    return byteCount * kDefaultCharWidth;
}

TextWidthMeasurer gMeasurer = FixedWidth;

SInt32 Width(TextWidthMeasurer measure, const std::string& text) {
    return measure(reinterpret_cast<const unsigned char*>(text.data()), SInt32(text.size()));
}

// The text with `keep` characters left, split around the ellipsis; the left side keeps the
// odd character.
std::string Shortened(const std::string& text, std::size_t keep, TruncCode where) {
    // With keep 5, a middle cut leaves 3 characters on the left and 2 on the right; an end cut
    // leaves all 5 on the left.
    std::size_t left = where == truncMiddle ? (keep + 1) / 2 : keep;
    std::size_t right = keep - left;
    return text.substr(0, left) + char(kEllipsisChar) + text.substr(text.size() - right);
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
    SInt16 length = theString[0];
    const SInt16 result =
        TruncTextWith(gMeasurer, width, reinterpret_cast<Ptr>(theString + 1), &length, truncWhere);
    // Written back in every case; length still holds the old value when nothing was cut or the
    // call failed.
    theString[0] = UInt8(length);
    return result;
}

SInt16 TruncTextWith(TextWidthMeasurer measure, SInt16 width, Ptr textPtr, SInt16* length,
                     TruncCode truncWhere) {
    if (truncWhere != truncEnd && truncWhere != truncMiddle) return truncErr;
    if (measure == nullptr || length == nullptr || (textPtr == nullptr && *length > 0))
        return truncErr;
    std::string text(textPtr, std::size_t(*length > 0 ? *length : 0));
    // Eight characters at 7 pixels each take 56; for a width of 45 the loop stops at keep 5, whose
    // candidate of six characters takes 42.
    if (Width(measure, text) <= width) return notTruncated;
    // Widths need not add up character by character (kerning), so each candidate is measured
    // whole, from the longest down.
    for (std::size_t keep = text.size(); keep-- > 0;) {
        std::string candidate = Shortened(text, keep, truncWhere);
        if (Width(measure, candidate) <= width) {
            // A candidate has at most as many bytes as the text had, since at least one character
            // made way for the ellipsis.
            candidate.copy(textPtr, candidate.size());
            *length = SInt16(candidate.size());
            return truncated;
        }
    }
    *length = 0;
    return truncated;
}
