#pragma once
// The customise dialog's view of an effect code: up to four adjustable parameters (the effect
// group first, then the family's own fields), each a list of choices, and the code that the
// chosen values make.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

// One adjustable field of a code, constant.
struct CusData {
    UInt8 parameter;      // parameter number
    UInt8 choiceCount;    // number of choices
    UInt8 defaultChoice;  // used when the code's bits match none
    UInt8 choiceStep;     // choice i has the code bits i x step; 0: the choices are the groups
    UInt16 parameterMask; // the bits of the code that the parameter occupies
};

static_assert(sizeof(CusData) == 6);

constexpr int kCustomSlots = 4;
constexpr int kEffectGroupCount = 26;

// One adjustable field as the customise dialog shows it; the dialog copies four of them out.
struct CusEffect {
    SInt32 parameter;     // -1 for a slot without parameter
    SInt16 choiceCount;   // 0 for a slot without parameter
    SInt16 defaultChoice; // -1 for a slot without parameter
    SInt16 choice;        // the choice that the code has
    // The choice of the saved code (the object's code before customising) when it has the same
    // parameter in this slot, else 0; -1 for a slot without parameter.
    SInt16 savedChoice;
    SInt16 choiceValues[kEffectGroupCount]; // the code bits of each choice
    UInt16 parameterMask;
    UInt16 reserved;
};

static_assert(sizeof(CusEffect) == 68);
static_assert(offsetof(CusEffect, parameterMask) == 64);

// The parameters of the code for an object of the class (0 text, 1 symbol, 2 shape, 3 graphic)
// in a placement of the type; null for a slot without parameter. Returns the slots.
const CusData** GetCusData(const CusData* slots[kCustomSlots], UInt16 code, SInt16 objectClass,
                           UInt8 placementType);
// Fills the four records for the code, and their saved choices from the saved code. Returns 0.
SInt16 CannedEffectCustomData(CusEffect effects[kCustomSlots], UInt16 code, UInt16 savedCode,
                              SInt16 objectClass, UInt8 placementType);
// The code that the four choices make; choices outside a slot's range add nothing.
UInt16 BuildCustomEffectCode(const CusEffect effects[kCustomSlots]);
// The new code after the user picked the four choices. Fields that a newly picked group does not
// share with the old take its defaults, then what the old code's variation can give them.
UInt16 CannedEffectCustomEdit(UInt16 code, UInt16 savedCode, SInt16 objectClass,
                              UInt8 placementType, const SInt16 choices[kCustomSlots]);
