#pragma once
// A letter of the open message drawn into its cell: its path built by the foundry and bent by
// the style modifiers (8.8 chart units, 256 to a unit), then mapped into the cell's part of the
// layout frame as a path where the device takes one, else as a polylist.

#include "Drawlib/d_device.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/v_message_draw.h"

// The letter's path in the workspace's path outline.
UInt16 Build64KCharPath(SInt16 letter);
// The path at half its size, moved by dx and dy chart units (each when positive), with the
// vector scales doubled.
UInt16 Build32KCharPath(SInt16 letter, SInt16 dx, SInt16 dy);
// The path as a polylist, moved so that the cell's left edge and the row top are its origin.
UInt16 BuildCharPolylist(const DrawingData* data, LineBreakingCode code);
// Fits the mapping to the path's own extent so that the path can be mapped as it is; false when
// the path reaches outside the source.
bool PreparePathForMapping(DrawingData* data);
// Maps the cell (setting the vector scales) and tells whether it shows with the brush.
bool PreDoChar(const MappingData* mapping, UInt32 brush);
// Draws the letter's face; nothing when both colours are 0. Without colours the letter's
// polylist is built and mapped only.
UInt16 DoChar(const DrawingData* data, const ColorPair* colours, UInt32 brush);
