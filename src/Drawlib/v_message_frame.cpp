/*
 * Fits the layout frame of the open message to its bounds and sets the source rectangle of the
 * cell mapping. To make room for an effect, the upright frame is bounded, the effect widens those
 * bounds, and the frame shrinks by the ratio of the two. The work is done on recipePlacement,
 * which must already hold a copy of the message's placement.
 */
#include "Drawlib/v_message_frame.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_effect_hooks.h"
#include "Drawlib/v_message_state.h"

#include <algorithm>

namespace {

constexpr SInt16 kUnitStretch = 4096;

UInt16 Width(const Rect& r) {
    return UInt16(r.right - r.left);
}
UInt16 Height(const Rect& r) {
    return UInt16(r.bottom - r.top);
}

// The part of the widened bounds that the frame's own bounds take.
MappingRange FramePart(const Rect& frame, const Rect& widened) {
    // Offsets are 0.16 fractions of the widened size, and sizes are fractions in which 0x8000 is
    // the whole. With a frame 100 wide that starts 50 inside bounds 200 wide, the offset is 0x4000
    // and the width 0x4000: a quarter in, half as wide.
    return {DivideUnsigned(UInt32(UInt16(frame.left - widened.left)) << 16, Width(widened)),
            DivideUnsigned(UInt32(UInt16(frame.top - widened.top)) << 16, Height(widened)),
            ScaleUnsigned(Width(frame), 0x8000, Width(widened)),
            ScaleUnsigned(Height(frame), 0x8000, Height(widened))};
}

} // namespace

bool BackgroundVisible(const UInt32* colours) {
    return colours != nullptr && (colours[0] != 0 || colours[1] != 0);
}

void SetCharMappingSource() {
    vectorSource.width = UInt16(theChart.chartWidth + theMargins.left + theMargins.right);
    vectorSource.height = UInt16(theChart.chartHeight + theMargins.top + theMargins.bottom);
}

UInt16 ExpandMessageBounds(Rect* rect) {
    if (theTypemessage.textLength == 0) return 0;
    return EffectBounds(rect);
}

void ConstrainRecipePlacement() {
    Placement& frame = recipePlacement;
    const Placement& message = theTypemessage.placement;
    // Angle and stretch are neutralised so that the bounds are those of the upright frame; both
    // are put back at the end.
    frame.baselineAngle = 0;
    frame.stretch = kUnitStretch;
    Rect widened;
    BoundPlacement(&widened, frame);
    if (ExpandMessageBounds(&widened) != 0) {
        // The frame is bounded a second time because the first rectangle now includes the effect.
        Rect own;
        BoundPlacement(&own, frame);
        const MappingRange part = FramePart(own, widened);
        if (frame.placementType & RectFrame) {
            SubPlacement(&frame, part, message);
        } else {
            // The smaller of the two ratios serves both axes, so the frame keeps its proportions.
            ScalePlacement(&frame, std::min(part.width, part.height), 0x8000);
            Placement box, boxPart;
            BuildRectanglePlacement(&box, own, kUnitStretch);
            SubPlacement(&boxPart, part, box);
            CenterPlacement(&frame, boxPart.pivot);
            // The centre was found in the upright box, so it is turned about the message's pivot
            // and then stretched horizontally from it.
            RotatePoint(&frame.pivot, message.baselineAngle, &message.pivot);
            ScaleCoordinates(&frame.pivot.x, 1, message.stretch, kUnitStretch, message.pivot.x);
        }
    }
    frame.baselineAngle = message.baselineAngle;
    frame.stretch = message.stretch;
}
