#pragma once
// QuickDraw polygons: the points of the lines the port draws between OpenPoly and ClosePoly (the
// pen is hidden meanwhile), kept in a handle. Drawing a polygon frames the lines between its
// points with the pen, or fills the area they close (the last point joined to the first).

#include "Platform/QuickDraw/QDDrawingTypes.h"

struct Polygon {
    SInt16 polySize; // bytes of the record: 10 and 4 for each point
    Rect polyBBox;
    Point polyPoints[1];
};
using PolyPtr = Polygon*;
using PolyHandle = Polygon**;

// Starts recording into a new polygon; null when out of memory or when one is open already.
PolyHandle OpenPoly();
// Ends the recording; the polygon keeps its points and their bounds.
void ClosePoly();
void KillPoly(PolyHandle poly);
void OffsetPoly(PolyHandle poly, SInt16 dh, SInt16 dv);

// The number of points; 0 for a null handle.
SInt32 QDPolygonPointCount(PolyHandle poly);
// A new polygon of the points; null when out of memory or for more than a record can hold.
PolyHandle QDNewPolygon(const Point* points, SInt32 count);

// For the port's drawing calls: whether a polygon is being recorded, and the lines that add
// to it.
Boolean QDPolygonIsOpen();
void QDRecordPolyLine(Point from, Point to);
