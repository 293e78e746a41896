#pragma once
// The inside of a compiled format record. Internal to the text utilities.
//
// data holds the count of parts (1 to 3), then each part's elements ended by kEndOfPart; a
// literal element is followed by its length and its bytes. fLength is the bytes of data used.

#include "Platform/Text/NumberFormatting.h"

#include <string>
#include <vector>

namespace FormatRecord {

enum ElementCode : UInt8 {
    kEndOfPart = 0,
    kZeroDigit,
    kSkipDigit,
    kPadDigit,
    kDecPoint,
    kThousands,
    kPercent,
    kMinus,
    kPlus,
    kEPlus,
    kEMinus,
    kLiteral,
};

struct Element {
    ElementCode code;
    std::string literal;
};

using Part = std::vector<Element>;

struct Format {
    std::vector<Part> parts; // positive, negative, zero
};

inline bool IsDigit(ElementCode code) {
    return code == kZeroDigit || code == kSkipDigit || code == kPadDigit;
}

// False when the format does not fit in the record.
bool Encode(const Format& format, NumFormatString* record);
// False when the record holds no valid format.
bool Decode(const NumFormatString& record, Format* format);

} // namespace FormatRecord
