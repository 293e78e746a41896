/*
 * Draws the message's background rectangle and works out how thick its frame is. Drawing and
 * bounds both take that thickness from BackgroundBrushDiameter, so they agree on it. The message
 * must be open, and drawing leaves the vector shape and placement set to the background's, so they
 * have to be set again for the letters.
 */
#include "Drawlib/v_message_background.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_state.h"

#include <algorithm>

namespace {

// Arc and quad placements take their background uninset.
constexpr UInt8 kCurvedPlacement = 0x06;

bool Curved() {
    return (theTypemessage.placement.placementType & kCurvedPlacement) != 0;
}

} // namespace

UInt32 BackgroundBrushDiameter() {
    if (MessageColor(theTypemessage.colorTable, 1) == 0) return 0;
    const Placement& p = theTypemessage.placement;
    // An outline diameter of 512 gives 2048; a smaller side of 640 then makes 1310720, which is 20
    // in the upper 16 bits.
    const UInt16 diameter = UInt16(4 * theTypemessage.outlineDiameter);
    return MultiplyUnsigned(diameter, std::min(p.length, p.breadth));
}

UInt16 ExpandBoundsForBackground(Rect* rect) {
    if (!Curved()) return 0;
    const UInt32 brush = BuildBrushSize(UInt16(BackgroundBrushDiameter() >> 16));
    const UInt16 w = BrushSizeWidth(brush), h = BrushSizeHeight(brush);
    if (w < 2 && h < 2) return 0;
    rect->left = SInt16(rect->left - w / 2);
    rect->right = SInt16(rect->right + w / 2);
    rect->top = SInt16(rect->top - h / 2);
    rect->bottom = SInt16(rect->bottom + h / 2);
    return 1;
}

UInt16 DrawMessageBackground() {
    SetVectorShape(&theTypemessage.backgroundShape);
    vectorPlacement = &theTypemessage.placement;
    const UInt32 diameter = BackgroundBrushDiameter();
    // Half the brush is the inset that keeps a frame centred on the rectangle's edge inside the
    // placement.
    const UInt32 inset = Curved() ? 0 : diameter / 2;
    const ColorPair pair = {MessageColor(theTypemessage.colorTable, 0),
                            MessageColor(theTypemessage.colorTable, 1)};
    return UInt16(DoRectanglePolylist(DivideUnsigned(inset, vectorPlacement->length),
                                      DivideUnsigned(inset, vectorPlacement->breadth), &pair,
                                      UInt16(diameter >> 16)));
}
