#pragma once
// The preferences as a scripting object. Only the parts that the foundation classes use exist
// so far.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/MAEDescOperators.h"

class SPreferencesModelObject {
public:
    // The document units as scripting exchanges them (a four-character code).
    enum AEDocUnits : UInt32 {};
};

template <>
struct AEValue<SPreferencesModelObject::AEDocUnits>
    : AEEnumeratedValue<SPreferencesModelObject::AEDocUnits, true, true> {};
