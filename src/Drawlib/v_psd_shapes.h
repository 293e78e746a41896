#pragma once
// The shapes of the second vector graphic format (boxes, polygons and packed polygons) and the
// step encoding of their points. A shape either builds its path into an outline, adds its points
// to a bounds rectangle, or, with neither, is only stepped over; the stepper ends past it.

#include "Drawlib/d_outline.h"
#include "Drawlib/d_types.h"
#include "Platform/Core/MacTypes.h"

// Item flags of the shape opcodes' flag byte.
enum : UInt8 {
    kPsdFilled = 0x01,
    kPsdFramed = 0x02,
    kPsdAbsoluteSteps = 0x04, // every step is two 16-bit values
    kPsdStepBytes = 0x08,     // every step starts with a step byte
};

// The current position of the pass; the first item of a pass starts it at (0, 0).
extern APoint psdPosition;

// The reading state of one item. Nothing is read at or past end.
struct PsdStepper {
    const UInt8* position;
    const UInt8* end;
    UInt8 flags;              // the item's flag byte
    const SInt16* frameWidth; // the item's frame width, which widens the bounds when framed
};

// Results of the shapes beside the path builder's codes.
constexpr UInt16 kPsdDamaged = 7;

// One step of the current position; 7 when the data ends inside it.
UInt16 PsdStep(PsdStepper* stepper);
// Adds a point to the bounds (right and bottom one past it), widened by half the frame width
// on every side when the item is framed.
void PsdBuildBbox(const PsdStepper* stepper, Rect* bounds, const APoint* point);

// Each gives 7 when its data is damaged or ends early, else the path builder's first failure
// (the shape is then stepped over to its end without building further), else 0.
UInt16 PsdBox(PsdStepper* stepper, Rect* bounds, Outline* outline);
UInt16 PsdPolygon(PsdStepper* stepper, Rect* bounds, Outline* outline);
UInt16 PsdPackedPolygon(PsdStepper* stepper, Rect* bounds, Outline* outline);
