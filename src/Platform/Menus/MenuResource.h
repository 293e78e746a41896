#pragma once
// The bytes of the Menu Manager's resources, big-endian:
//
//   'MENU'  menu id, width, height, definition procedure id and a filler word (16 bits each);
//           32 enable flags (bit 0 the menu, bit n item n; items past 31 are enabled); the
//           title (a length byte and its text); then each item: its text as a length byte and
//           the text, then four bytes: icon number, command key, mark, style. A zero length byte
//           ends the items. An item with command key 0x1B has a submenu, whose id is its mark.
//           After the items, a menu whose keys take Shift has one byte per item, the modifiers
//           of its key besides Command (kMenuShiftModifier; other bits are dropped); a menu
//           without them ends at the zero byte, as the old records do.
//   'MBAR'  a 16-bit count and that many 16-bit menu ids.
//
// Both are outside data: every length and count is checked against the bytes there are.

#include "Platform/Menus/MenuRecord.h"

#include <cstddef>
#include <vector>

// The menu's id, title, enable state and items, replacing what menu held; false (menu left
// as it was) when the bytes end early or hold more items than a menu can.
bool ReadMenuResource(const UInt8* bytes, size_t size, OpaqueMenuRef& menu);

// The menu ids; false (ids left as they were) when the count is negative or runs past the bytes.
bool ReadMenuBarResource(const UInt8* bytes, size_t size, std::vector<MenuID>& ids);
