#pragma once
// The Quartz rectangle (y upward) of a QuickDraw rectangle of a port, for code that draws with
// Quartz into a port: x = left, y = the port's height less the lower of the two edges' distances
// from its top, width and height the rectangle's (the height as a magnitude).

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGGeometry.h"

void PortRectToCGRect(const Rect& r, CGRect& out, const Rect& portBounds);
