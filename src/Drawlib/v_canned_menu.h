#pragma once
// The canned effects menu: the effects offered for an object, each carrying as much of the
// object's current variation as it can, and the entry that the current code is.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

struct MenuEffect {
    UInt16 code; // the site side marks entries that it does not offer with 0xFFFF
    UInt16 reserved;
    UInt32 item;      // the entry's number in the menu table
    SInt16 tableByte; // handed on from the menu table
    SInt16 tableWord;
};

static_assert(sizeof(MenuEffect) == 12);
static_assert(offsetof(MenuEffect, tableWord) == 10);

constexpr int kCannedMenuEffects = 30;

// Fills the entries offered for an object of the class (0 text, 1 symbol, 2 shape, 3 graphic)
// in a placement of the type and returns how many there are; `selected` is the index of the
// entry that is the current code, -1 when none is.
SInt16 CannedEffectMenuData(MenuEffect entries[kCannedMenuEffects], SInt16* selected,
                            UInt16 currentCode, SInt16 objectClass, UInt8 placementType);
