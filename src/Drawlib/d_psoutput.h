#pragma once
// The state of the one PostScript output open at a time, and the pieces of drawing text that the
// PostScript devices write (each ended by a carriage return).
//
// Path text is relative to the current point: it starts at the origin, which the PostScript side
// keeps as the pair left on its operand stack by the start text, and every fill and stroke goes
// back to that pair, so `current` returns to `origin` after each painted shape.

#include "Drawlib/d_device.h"
#include "Drawlib/d_types.h"

struct PostScriptOutput {
    UInt8 useColorCommands; // 1 writes RGB colours, 0 grey levels
    Rect pageFrame;         // the frame of the parameter block
    APoint origin;          // the frame's top-left corner
    APoint current;         // the current point of the path text
    APoint first;           // the start of the current subpath
};

extern PostScriptOutput thePSOutput;

// The block an init was given, or one of zeros for none.
const PostScriptFlags& PS_FlagsOf(const void* block);
// The block's resolution; a resolution of 0 or less, which PostScript would divide by, is taken
// as 72 dots per inch, the resolution of a picture.
SInt16 PS_ResolutionOf(const PostScriptFlags& flags);

// Takes the block's colour choice and frame; the origin and current point become the frame's
// top-left corner.
void PS_StartOutput(const PostScriptFlags& flags);

// "%d %d M" from the current point to the point, which becomes current.
void PS_SendMoveTo(SInt16 x, SInt16 y);
// "%d %d L" from the current point, nothing when the point is the current one; the point becomes
// current.
void PS_SendLineTo(SInt16 x, SInt16 y);
// Each contour as a move to its first point, lines to the others and "C"; the current point is
// then the last contour's start.
void PS_SendContours(const SInt16* xs, const SInt16* ys, const UInt16* counts);
// The colour as an RGB line, or as a grey line when the output is monochrome.
void PS_SendColor(const RGBColor& color);
void PS_SendRGBColor(const RGBColor& color);
// "%ld S".
void PS_SendStroke(SInt32 width);
// "N W m": the path text so far is dropped and the current point is the origin again.
void PS_SendDiscardPath();

// Back to the start: colour output, no frame, every point at (0, 0).
void ResetPostScriptOutput();
