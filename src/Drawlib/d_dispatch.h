#pragma once
// The drawing calls of the library, each dispatched to the matching operation of the current
// device (d_devices.h). A missing operation draws nothing: colour, fill, brush, lines, images,
// the path query and the error poll give 0, the path operations and PathFlexImage give 2
// (not supported). The current drawing colour 0 draws nothing.
//
// Polylists are passed as in d_device.h; n, the point count, and the array pointers a and b
// are carried for the callers and not read.

#include "Drawlib/d_device.h"
#include "Drawlib/d_types.h"

// The output type of a drawing, given unchanged to DrawOpen.
using VexoutType = SInt16;

// Colouring-book mode: filled polylists are drawn white with a black outline, outlines alone
// black. Set by VextypeSetColoringBook.
extern UInt8 bColoringBook;

// 2 without counts; after drawing, 1 when the abort hook asks to stop.
SInt16 FillPolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a, const UInt16* b,
                    const UInt16* counts);
// With the current brush; 2 without counts.
SInt16 BrushPolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a,
                     const UInt16* counts);
// Fills in the pair's fill colour and brushes in its frame colour (the fill colour when the
// frame is 0). Without a pair, fills and brushes in the current colour, the brush only when it
// is larger than 1 by 1.
SInt16 FillAndBrushPolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a,
                            const UInt16* b, const UInt16* counts, const ColorPair* colors);
// FillAndBrushPolylist with the brush, in colouring-book colours when that mode is on; the
// current colour and brush come back afterwards. The caller's pair is never changed.
SInt16 DrawPolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a, const UInt16* b,
                    const UInt16* counts, const ColorPair* colors, UInt32 brush);
// An open line through the n points in the colour with the brush; the current colour and brush
// come back afterwards.
SInt16 DrawPolyline(const SInt16* xs, const SInt16* ys, UInt16 n, UInt32 color, UInt32 brush);
// Brushes a dot at the first point, then the n - 1 segments; the line is not closed. The first
// failing segment ends it with its result.
SInt16 BrushPolyline(const SInt16* xs, const SInt16* ys, UInt16 n);
SInt16 DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
SInt16 BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
SInt16 FramePolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a,
                     const UInt16* counts);
// Each contour as DrawLine calls from point to point, moved by (dx, dy), and closed by a line
// from its first point to its last. 2 without counts; the first failing line ends it with its
// result; after drawing, 1 when the abort hook asks to stop.
SInt16 FramePolylistWithOffset(SInt16 dx, SInt16 dy, const SInt16* xs, const SInt16* ys, UInt16 n,
                               const UInt16* a, const UInt16* counts);

// 2 when the device draws paths, else 0.
SInt16 DrawPathQuery();
// Keeps the pair and brush for DrawPathStop.
SInt16 DrawPathStart(const ColorPair* colors, UInt32 brush, UInt16 pathCode);
SInt16 DrawPathMoveto(SInt16 x, SInt16 y);
SInt16 DrawPathLineto(SInt16 x, SInt16 y);
// Two control points and the end point.
SInt16 DrawPathCurveto(const SInt16* xs, const SInt16* ys);
SInt16 DrawPathClose();
SInt16 DrawPathStop();

// Callers drawing paths (DrawPathQuery nonzero) use PathFlexImage.
SInt16 FlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                 RgnHandle mask);
SInt16 PathFlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                     RgnHandle mask);
// Nonzero when the device has failed.
SInt16 DrawError();
// Not supported: 2.
SInt16 DrawRunArray(const APoint* points, UInt16 count, const UInt32* colors);

// Stubs kept for the entry functions: the device is chosen by InitDrawDevice.
SInt16 DrawOpen(Handle message, VexoutType outputType, UInt8 flag);
void DrawClose();
