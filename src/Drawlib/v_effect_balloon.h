#pragma once
// The balloon effect: each letter drawn inside a toy balloon on a string, bulged onto the
// balloon's sphere, in one pass. Balloons take the six balloon fills in turn and, with the
// message's upside-down bit, every second balloon hangs lower.

#include "Drawlib/v_chart.h"

struct DrawingData;
struct KernData;
struct Typemessage;

// Any colour change redraws the pass; the balloon frame colour turning on or off rebuilds
// everything.
UInt16 BalloonDoLevelFunction(const Typemessage* old);
// Every letter gets a balloon cell; the rows are a balloon high (more when the balloons are
// staggered) and word spaces are halved. The outline diameter is that of the balloon frame.
UInt16 SetBalloonParameters();
// A letter sits a balloon's pitch after the one before it, or a word space after a letter
// without an image; there is no optical kerning.
UInt16 BalloonKernFunction(SInt16 letter, Chartcell* cell, KernData* kernData, UInt16 options);
UInt16 PreDrawBalloon();
// The balloon, its string, the bulged letter and the highlight; the first error stops the cell.
UInt16 DrawBalloonCell(DrawingData* data);
// Pulls the polylist's vertices (8.8 chart units) of a width by height area onto the sphere of
// the balloon's round part.
void BalloonizeThePolylist(UInt16 width, UInt16 height);
