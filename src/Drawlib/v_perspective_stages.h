#pragma once
// The stages of the perspective effect: copies of a letter shrunk towards the vanishing point,
// linearly or with a true perspective divide, and twisted, from stage 0 (the face) to the
// effect's count (the farthest).

#include "Drawlib/d_types.h"

// The perspective effect's flags.
enum : UInt8 {
    kPerspectiveLayerColors = 0x01, // outlined stages in the layer effect's colours
    kPerspectiveZoomLines = 0x02,   // outlined stages with lines towards the vanishing point
    kPerspectiveOutlined = kPerspectiveLayerColors | kPerspectiveZoomLines,
    kPerspectiveFlat = 0x10,            // the vanishing point is the frame's position
    kPerspectiveTwistAboutPoint = 0x20, // stages twist about the vanishing point
    kPerspectiveTrue = 0x40,            // true perspective division, else linear shrinking
};

// The vanishing point and the layout frame's centre, in placement coordinates.
extern APoint vanishingPoint;
extern APoint facesCenter;

// The vanishing point from the effect's fractions of the frame, moved away from the frame's
// centre by the depth; or the frame's position for a flat perspective.
void SetPerspectiveGlobals();
// The vanishing point's fractions of the frame mapped into the frame.
void MapVanishingPoint();
// Scales and turns n points of the face to the stage; nothing for stage 0.
void ScaleForPerspective(SInt16* xs, SInt16* ys, UInt16 n, UInt16 stage);
// The bounds of the rectangle's stages from..to, grown by half the outline brush.
void BoundPerspectiveStages(Rect* out, const Rect& in, UInt16 from, UInt16 to);

void ResetPerspectiveStages();
