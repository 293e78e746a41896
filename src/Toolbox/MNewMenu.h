#pragma once
// Menus the program makes on the fly.

#include "Platform/Core/MacTypes.h"

class MNewMenu {
public:
    // The first id from `first` on for which no menu is installed (possibly `first` itself).
    static SInt16 UnusedID(SInt16 first);
};
