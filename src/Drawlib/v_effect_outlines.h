#pragma once
// The outlines effect: concentric rings of outline around the letters, one pass a ring from the
// outermost in, the face filled on the last pass. Flags 1 closes the letters up until their
// rings meet; flags 2 adds a ring in the face colour and lets the letters overlap.

#include "Drawlib/d_types.h"

struct DrawingData;
struct Typemessage;

// 0xFFFF when the ring count or the flags changed; else a ring colour's change redraws from
// its ring's pass, rings turning on or off rebuild everything.
UInt16 OutlinesDoLevelFunction(const Typemessage* old);
// The outer rings reach beyond the letters' cells.
UInt16 OutlinesBoundsFunction(Rect* rect);
// The diameter of the outermost ring; with flags, the letter gap that lets the rings meet.
UInt16 SetOutlinesParameters();
UInt16 PreDrawOutlines();
UInt16 DrawOutlinesCell(DrawingData* data);
