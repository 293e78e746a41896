#pragma once
// A Navigation Services menu item (the open and save dialogs' format popup) filled in at once.

#include "Platform/Navigation/Navigation.h"

#include <cstring>

struct MNavMenuItemSpec : NavMenuItemSpec {
    // The name is copied as a length-byte string; a null name leaves it empty.
    MNavMenuItemSpec(unsigned long creator, unsigned long type, const unsigned char* name,
                     unsigned short itemVersion)
        : NavMenuItemSpec{} {
        version = itemVersion;
        menuCreator = OSType(creator);
        menuType = OSType(type);
        if (name != nullptr) std::memcpy(menuItemName, name, std::size_t(name[0]) + 1);
    }
};
