#pragma once
// Recording a region from an outline, QuickDraw's OpenRgn and CloseRgn. Between the two,
// the lines and framed rectangles that the port draws are collected instead of drawn, and
// CloseRgn fills the outline they make: a pixel belongs to the region when a ray from its
// centre to the left crosses the collected lines an odd number of times (framing the same
// area twice cancels it out). One region is recorded at a time.

#include "Platform/QuickDraw/QDRegions.h"

void OpenRgn();
// Fills the recorded outline into rgn and stops recording. QDError gives memFullErr when the
// region could not be built, or paramErr when no region was open (rgn is then left empty).
void CloseRgn(RgnHandle rgn);

// For the port's drawing calls: whether a region is open, and the shapes that add to it.
Boolean QDRegionIsOpen();
void QDRecordLine(Point from, Point to);
void QDRecordFrameRect(const Rect& r);
