#pragma once
// Navigation's menu-item lists as a resource ('NavM') holds them: one record of 266 bytes for
// each item, big-endian: a 16-bit version, the creator code, the file type and the name as a
// length byte and 255 bytes. The bytes come from a resource file, so they are checked as any
// outside data.

#include "Platform/Navigation/Navigation.h"

#include <vector>

constexpr Size kNavMenuItemRecordSize = 266;

// The items of the list; paramErr (items empty) for a size that is not a whole number of
// records.
OSErr NavReadMenuItems(const void* bytes, Size size, std::vector<NavMenuItemSpec>& items);
// A new handle of the items' records, as a dialog's popupExtension; null when memory fails.
NavMenuItemSpecArrayHandle NavNewMenuItemArray(const std::vector<NavMenuItemSpec>& items);
