#pragma once
// The plain record of a panel: its layout's size and origin, its label sheet, the map from
// layout to output and its printing information. Copied byte for byte.

#include "GUI/Sites/LabelSpecFormat.h"

#include "Drawlib/d_types.h"

constexpr int kLayoutNameSize = 66;

struct Panel {
    UInt16 layoutWidth; // layout units
    UInt16 layoutHeight;
    UInt16 layoutType;      // a blank panel code; 32 from or for a project; 4 or 8 from a layout
    UInt16 projectTypeMask; // the mask bit of the project type that made a blank panel
    char layoutName[kLayoutNameSize];
    LabelSpecFormat labelSpec;
    Rect source; // the layout area, centred on the origin and widened by the document margin
    Rect destination;
    UInt8 rotation; // quarter turns, 0 to 3
    UInt8 mirror;
    UInt16 printingSize;
    UInt16 printingFlags;
};

static_assert(sizeof(Panel) == 184);
static_assert(offsetof(Panel, labelSpec) == 74);
static_assert(offsetof(Panel, source) == 162);
static_assert(offsetof(Panel, printingFlags) == 182);
