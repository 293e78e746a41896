#pragma once
// The marching ants: the dotted diagonal pattern that outlines a selection.

#include "Platform/Core/MacTypes.h"

class UMarchingAnts {
public:
    // Makes the ants the current port's pen pattern; false when there is no current port.
    static Boolean UseAntsPattern();
};
