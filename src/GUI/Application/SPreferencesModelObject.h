#pragma once
// The preferences as a scripting object. Only the parts that the foundation classes use exist
// so far.

#include "Platform/Core/MacTypes.h"

class SPreferencesModelObject {
public:
    // The document units as scripting exchanges them (a four-character code).
    enum AEDocUnits : UInt32 {};
};
