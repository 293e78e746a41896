#pragma once
// The plain effect: the letters filled with the face colours in turn and framed with the
// outline colour, in one pass.

#include "Drawlib/d_device.h"

struct DrawingData;
struct Typemessage;

// 0xFFFF when the number of face colours changed; else the colour changes' level: any change
// redraws the one pass, the outline colour turning on or off rebuilds everything.
UInt16 PlainDoLevelFunction(const Typemessage* old);
// The outline diameter when the outline colour is visible, else 0. Strata and the effect types
// above the known ones take it too.
UInt16 SetPlainParameters();
// Draws the cell's letter with the pair and brush when the cell shows; the effects' cells share
// it.
UInt16 DrawFace(DrawingData* data, const ColorPair* colours, UInt32 brush);
// The letter in the face colour of its turn among the pass's drawn cells, framed with the
// outline colour.
UInt16 DrawPlainCell(DrawingData* data);
