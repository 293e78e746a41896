/*
 * Holds a dimension field's limits as sixteen-bit step counts, worked out from displayed units
 * once, when they are set. A later change of the field's units does not rescale them.
 */
#include "GUI/FileCommands/JPEGDialog/SEditDimensionFieldMM.h"

#include <cmath>

namespace {

constexpr UInt16 kDefaultMin = 72;
constexpr UInt16 kDefaultMax = 2400;

// value × units within sixteen bits (a product beyond them is kept at the largest).
UInt16 Steps(double value, double units) {
    // With 16 units, 2400 becomes 38400; with 256 the product 614400 is kept at 65535.
    const double steps = std::trunc(value * units);
    return steps <= 0 ? 0 : steps >= 65535 ? 65535 : UInt16(steps);
}

} // namespace

SEditDimensionFieldMM::SEditDimensionFieldMM(UInt16 value, double units, const MNumberParts& parts,
                                             const MNumFormatString& format, LEditText* field)
    : SEditDimensionField(value, units, parts, format, field, nullptr),
      mMin(Steps(kDefaultMin, units)), mMax(Steps(kDefaultMax, units)) {}

void SEditDimensionFieldMM::SetMinDimension(UInt16 value) {
    mMin = Steps(value, std::trunc(GetUnits()));
}

void SEditDimensionFieldMM::SetMaxDimension(UInt16 value) {
    mMax = Steps(value, std::trunc(GetUnits()));
}
