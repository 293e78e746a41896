#include "Toolbox/MNewMenu.h"

#include "Platform/Menus/Menus.h"

SInt16 MNewMenu::UnusedID(SInt16 first) {
    SInt16 id = first;
    // Ids wrap past 32767; with every id taken there is none to give, and `first` comes back.
    while (GetMenuHandle(id) != nullptr) {
        id = SInt16(UInt16(id) + 1);
        if (id == first) break;
    }
    return id;
}
