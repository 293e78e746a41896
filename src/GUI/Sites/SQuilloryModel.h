#pragma once
// The project model. Only the parts that the foundation classes use exist so far.

#include "Platform/Core/MacTypes.h"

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
