#pragma once
// The items a menu text with metacharacters stands for (Menus.h lists them).

#include "Platform/Menus/MenuRecord.h"

#include <string_view>
#include <vector>

// Empty items (two separators in a row, a separator at the end) make no item.
std::vector<MenuItemRecord> MenuItemsFromText(std::string_view text);
