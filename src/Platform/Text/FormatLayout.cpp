/*
 * Walks a part's elements once, sorting its placeholders into integer, fraction and exponent lists
 * and noting which special elements occur; NextRegion holds the rule for moving from one region to
 * the next.
 */
#include "Platform/Text/FormatLayout.h"

namespace FormatRecord {

Region NextRegion(Region region, ElementCode code) {
    // A decimal point moves the region on only from the integer region, so a later one never leads
    // back from the exponent.
    if (code == kDecPoint && region == Region::integer) return Region::fraction;
    if (code == kEPlus || code == kEMinus) return Region::exponent;
    return region;
}

Layout LayoutOf(const Part& part) {
    Layout layout;
    Region region = Region::integer;
    for (const Element& element : part) {
        ElementCode code = element.code;
        if (IsDigit(code)) {
            auto& target = region == Region::integer    ? layout.integer
                           : region == Region::fraction ? layout.fraction
                                                        : layout.exponent;
            target.push_back(code);
        }
        layout.grouping |= code == kThousands;
        layout.percent |= code == kPercent;
        layout.scientific |= code == kEPlus || code == kEMinus;
        layout.hasDecimal |= code == kDecPoint;
        region = NextRegion(region, code);
    }
    return layout;
}

} // namespace FormatRecord
