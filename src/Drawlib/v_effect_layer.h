#pragma once
// The layer effect: copies of the letters stacked towards an offset, the farthest layer first
// and the front face last. Its offset is also the reach of the block effect.

#include "Drawlib/d_device.h"
#include "Drawlib/d_types.h"

struct DrawingData;
struct Typemessage;

// The direction of the offset (the effect's angle turned with the layout frame) and the offset
// itself, in placement units.
extern UInt16 recipeAngle;
extern SInt16 recipeXOffset, recipeYOffset;

UInt16 LayerDoLevelFunction(const Typemessage* old);
UInt16 LayerColorDoLevel(const UInt32* oldColours);
UInt16 LayerBoundsFunction(Rect* rect);
UInt16 SetLayerParameters();
// The outline diameter when one of the layers' frame colours shows, else 0.
UInt16 LayerOutlineDiameter();
UInt16 PreDrawLayer();
UInt16 DrawLayerCell(DrawingData* data);
// The fill and frame of the layer of the current pass.
void LayerColors(ColorPair* pair);
// The offset from the effect's depth and angle: a fraction of the frame's height, or, once the
// message is charted, of its letters' height (or of the smaller side of a letter).
void Calculate2DOffsets();
// Widens the rectangle on the side towards which the offset reaches.
void ExpandBoundsFor2D(Rect* rect);

// The offsets back to their state at start-up.
void ResetLayerOffsets();
