#pragma once
// The shape of one part of a compiled format: its placeholders by region. Internal to the
// text utilities.

#include "Platform/Text/FormatRecord.h"

#include <vector>

namespace FormatRecord {

struct Layout {
    std::vector<ElementCode> integer;  // placeholders before the decimal point
    std::vector<ElementCode> fraction; // after it
    std::vector<ElementCode> exponent; // after the exponent symbol
    bool grouping = false;
    bool percent = false;
    bool scientific = false;
    bool hasDecimal = false;
};

enum class Region { integer, fraction, exponent };

// The region that follows an element, given the region before it.
Region NextRegion(Region region, ElementCode code);

Layout LayoutOf(const Part& part);

} // namespace FormatRecord
