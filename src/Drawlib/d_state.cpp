#include "Drawlib/d_state.h"

#include "Drawlib/d_placement_map.h"

void ResetDrawlibState() {
    ResetPlacementMap();
}
