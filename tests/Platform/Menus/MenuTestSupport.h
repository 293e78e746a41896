#pragma once
// What the menu tests share: length-byte texts and an item's text.

#include "Platform/Menus/Menus.h"

#include <cstring>
#include <string>

namespace MenuTestSupport {

// A length-byte copy of the text.
struct P {
    explicit P(const std::string& text) {
        bytes[0] = UInt8(text.size());
        std::memcpy(bytes + 1, text.data(), text.size());
    }
    operator const unsigned char*() const { return bytes; }
    unsigned char bytes[256] = {};
};

inline std::string ItemText(MenuRef menu, MenuItemIndex item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    return {reinterpret_cast<const char*>(text + 1), text[0]};
}

} // namespace MenuTestSupport
