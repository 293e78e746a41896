#include "Drawlib/d_state.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/d_shape.h"

void ResetDrawlibState() {
    ResetPlacementMap();
    ResetPathBuilder();
    ResetPolylistState();
    ResetVectorShape();
    ResetMainDevice();
    ResetDrawingSettings();
}
