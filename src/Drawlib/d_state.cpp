/*
 * Puts the drawing library back to its start-up state in one call, so that a new session or test
 * inherits nothing from the one before. Most of the work is delegated to a reset function per
 * module, called one after the other; three globals are assigned here directly. The function takes
 * no argument and reports no result. Devices have to be registered again afterwards, because their
 * registrations are cleared too.
 */
#include "Drawlib/d_state.h"

#include "Drawlib/d_abort.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_device.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_psoutput.h"
#include "Drawlib/d_pstext.h"
#include "Drawlib/d_rounded.h"
#include "Drawlib/d_screen.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/v_effect_layer.h"
#include "Drawlib/v_effect_shadow.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_graphic_build.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_perspective_stages.h"
#include "Drawlib/v_side_array.h"
#include "Drawlib/v_symbol_foundry.h"
#include "Drawlib/v_typegraphic.h"
#include "Drawlib/v_typemessage.h"

void ResetDrawlibState() {
    ResetPlacementMap();
    ResetPathBuilder();
    ResetPolylistState();
    ResetVectorShape();
    ResetDeviceTable();
    ResetColoringState();
    ResetRoundedOutlineState();
    ResetScreenDeviceState();
    ResetPostScriptBuffer();
    ResetPostScriptOutput();
    // Dropping the pointer keeps an abort function installed in an earlier session from carrying
    // over into the next one.
    theAbortFunction = nullptr;
    bColoringBook = 0;
    ResetDrawingSettings();
    ResetEntryFrame();
    ResetFoundryBinding();
    ResetGraphicColoring();
    ResetGraphicBuilder();
    wPresetColorIndex = 0;
    ResetMessageEngine();
    ResetMessageDrawing();
    ResetLayerOffsets();
    ResetShadowBaseline();
    ResetSideArray();
    ResetPerspectiveStages();
    ResetSymbolFoundry();
}
