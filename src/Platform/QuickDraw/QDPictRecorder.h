#pragma once
// The recorder of the picture open in a port: the drawing calls of the QuickDraw layer and of
// the layers above it (text) hand it what they draw, and it writes the opcodes, telling the
// picture's reader each change of clip, pen, colours and text settings before the drawing that
// uses it. For the platform layer's own code.

#include "Platform/QuickDraw/QDPolygons.h"
#include "Platform/QuickDraw/QDPortRecord.h"

namespace QDPictRecord {

// The five ways of drawing a shape, in the order of their opcodes.
enum class Verb : UInt8 { frame = 0, paint = 1, erase = 2, invert = 3, fill = 4 };

// Starts recording the port into a new picture handle, whose bytes are written when the
// recording ends; null when memory is short or a picture records already.
Handle Begin(CGrafPtr port, const Rect& frame, Fixed hRes, Fixed vRes);
// Ends the recording and fills the picture's handle.
void End();

// Whether the port is recording a picture.
bool Active(CGrafPtr port);

void Line(CGrafPtr port, Point from, Point to);
// fill is the pattern of Verb::fill (null otherwise).
void Rectangle(CGrafPtr port, Verb verb, const Rect& r, const Pattern* fill);
void RoundRect(CGrafPtr port, Verb verb, const Rect& r, Point ovalSize, const Pattern* fill);
void Oval(CGrafPtr port, Verb verb, const Rect& r, const Pattern* fill);
void Arc(CGrafPtr port, Verb verb, const Rect& r, SInt16 startAngle, SInt16 arcAngle,
         const Pattern* fill);
void Polygon(CGrafPtr port, Verb verb, PolyHandle poly, const Pattern* fill);
void Region(CGrafPtr port, Verb verb, RgnHandle rgn, const Pattern* fill);
// Text drawn from a point in the port's font, at most 255 bytes.
void Text(CGrafPtr port, Point where, const char* text, UInt8 count);
// Pixels copied into the port: srcRect of src into dstRect, cut to mask when not null.
void Bits(CGrafPtr port, const PixMap& src, const Rect& srcRect, const Rect& dstRect, SInt16 mode,
          RgnHandle mask);
void Comment(CGrafPtr port, SInt16 kind, const UInt8* data, SInt32 size);

// The port is going away: its recording ends, and the picture stays empty.
void PortDisposed(CGrafPtr port);

} // namespace QDPictRecord
