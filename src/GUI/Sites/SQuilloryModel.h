#pragma once
// The project model. Only the parts that the foundation classes use exist so far.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/MAEDescOperators.h"

class SQuilloryModel {
public:
    // The calendar month, January first.
    enum Month : UInt32 {
        January = 0,
        February,
        March,
        April,
        May,
        June,
        July,
        August,
        September,
        October,
        November,
        December,
    };
};

// The month is held as a 16-bit number, January 0; other numbers are no month.
template <> struct AEValue<SQuilloryModel::Month> {
    using Wire = SInt16;
    static constexpr DescType Type = typeSInt16;
    static constexpr bool Write = false, Read = true, Extract = false;
    static bool FromWire(Wire wire, SQuilloryModel::Month& value) {
        if (wire < SInt16(SQuilloryModel::January) || wire > SInt16(SQuilloryModel::December))
            return false;
        value = SQuilloryModel::Month(wire);
        return true;
    }
};
