#pragma once
// Gradient fills of the region or path that a device is painting, in the fill style, colours,
// angle and radial centre of the drawing settings (d_settings.h): on QuickDraw as coloured lines
// or rings, on the Quartz context as one axial or radial shading, and in PostScript as the same
// lines or rings written to the PostScript text buffer.
//
// A linear gradient's angle is in whole degrees: at 0 the colour runs from the start colour at
// the top to the end colour at the bottom, at 90 from left to right, at 180 from bottom to top;
// in between the lines of one colour lean with the angle. Above 180 the colours swap and the
// angle loses 180. A radial gradient runs from the start colour at its centre to the end colour
// at the farthest corner of the fill bounds.
//
// The painters return 0 done, 1 when the abort hook asked to stop between lines or rings, and 2
// for an unknown fill style, no memory or a shading that could not be made.

#include "Drawlib/d_device.h"

// end - start of each 16-bit component.
struct GradientDeltas {
    SInt32 red;
    SInt32 green;
    SInt32 blue;
};

GradientDeltas GradientDeltasBetween(const RGBColor& start, const RGBColor& end);
RGBColor GradientColorAfter(const RGBColor& start, const GradientDeltas& deltas);

// Any number of degrees as 0 to 359: a negative angle turns the other way round.
SInt16 GradientDegrees(SInt32 angle);

// Paints one line of one colour.
using GradientLineProc = void (*)(Point from, Point to, const RGBColor* color);

// Fills the region with the gradient within the port's clip (and, with a Quartz context, within
// the region on the context too); the clip is restored. 2 without a region or memory.
SInt16 FillGradient(RgnHandle region);
// Fills the current Quartz path with the gradient, using the path up. 2 without a context.
SInt16 FillPathWithGradient();
// Fills the PostScript path being written with the gradient over the fill bounds.
SInt16 FillGradient();
// Frames the region in the gradient outline colour with a square pen of the outline width; the
// pen comes back afterwards. 0.
SInt16 FrameGradient(RgnHandle region);

// Linear gradients over the region's bounds with QuickDraw lines, over the fill bounds on the
// Quartz context, and over the fill bounds in PostScript, clipped to the path being written.
SInt16 LinearGradient(RgnHandle region, RGBColor start, const GradientDeltas& deltas, SInt16 angle);
SInt16 LinearGradientCG(RGBColor start, const GradientDeltas& deltas, SInt16 angle);
SInt16 DoLinearGradient(RGBColor start, const GradientDeltas& deltas, SInt16 angle);

// A radial gradient over the fill bounds: PostScript rings when postScript is set, else one
// shading on the Quartz context when there is one, else QuickDraw rings.
SInt16 RadialGradient(RGBColor start, const GradientDeltas& deltas, UInt8 postScript);
// The PostScript rings, clipped to the path being written.
SInt16 DoRadialGradient(RGBColor start, const GradientDeltas& deltas);

// The lines of a linear gradient over the rectangle from c1 to c2 at the angle (any number of
// degrees), one per step, each through the line function. With a Quartz context and a line
// function other than PS_FillLine, one axial shading along the angle instead.
SInt16 LinearFill(const Rect* rect, const RGBColor* c1, const RGBColor* c2, SInt16 angle,
                  GradientLineProc line);

// A QuickDraw line in the colour with the current pen.
void Q_FillLine(Point from, Point to, const RGBColor* color);
// The same as PostScript text.
void PS_FillLine(Point from, Point to, const RGBColor* color);
