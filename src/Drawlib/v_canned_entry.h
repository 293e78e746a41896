#pragma once
// The entry functions over the canned shapes, default alignments and complements: each works on
// copies of the caller's values within the entry frame and returns the result code.

#include "Drawlib/d_shape.h"
#include "Drawlib/d_types.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_canned_custom.h"
#include "Drawlib/v_canned_menu.h"

// The canned shape of the code; codes past the last canned shape give the last one.
UInt16 VextypeCannedShapeData(ShapeData* shape, UInt8 shapeCode);
UInt16 VextypeCannedDefaultAlignment(UInt8* alignment, UInt8 placementType, UInt16 effectCode,
                                     SInt16 objectClass, UInt8 shapeCode);
// Replaces each value given (any may be null) by that of the object turned about.
UInt16 VextypeFindComplements(Placement* placement, UInt8* shapeCode, UInt8* alignment);

// The effect's record for an object of the class, handed out whole; 3 for a code of no canned
// family.
UInt16 VextypeCannedEffectData(EffectData* data, UInt16 code, SInt16 objectClass);
// The menu's block of entries: room for one more than the menu offers.
constexpr int kCannedMenuEntryBlock = kCannedMenuEffects + 1;
// The menu entries offered (the block copied out whole), their count and the selected index;
// 3 when the count has bit 15 set.
UInt16 VextypeCannedEffectMenuData(MenuEffect entries[kCannedMenuEntryBlock], SInt16* count,
                                   SInt16* selected, UInt16 code, SInt16 objectClass,
                                   UInt8 placementType);
UInt16 VextypeCannedEffectCustomData(CusEffect effects[kCustomSlots], UInt16 code, UInt16 savedCode,
                                     SInt16 objectClass, UInt8 placementType);
UInt16 VextypeCannedEffectCustomEdit(UInt16* newCode, UInt16 code, UInt16 savedCode,
                                     SInt16 objectClass, UInt8 placementType,
                                     const SInt16 choices[kCustomSlots]);
// Outside the entry frame: the modifiers the object may use with the code.
UInt16 VextypeCannedEffectModifiers(UInt16 code, SInt16 objectClass);
