#pragma once
// The pattern of the placement entry functions: the placement function works on a copy of the
// caller's placement inside the entry frame, and the copy is written back afterwards, so it
// never writes through the caller's pointer itself.

#include "Drawlib/d_types.h"
#include "Drawlib/v_entry.h"

template <typename Edit> UInt16 EditPlacementCopy(Placement* placement, Edit&& edit) {
    Placement copy = *placement;
    if (VextypeEnter(&copy) == 0) {
        edit(&copy);
        *placement = copy;
    }
    return VextypeExit();
}
