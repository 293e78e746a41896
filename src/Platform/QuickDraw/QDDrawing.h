#pragma once
// Drawing into the current port. Frame draws a shape's outline with the pen's size, pattern
// and mode; Paint fills it with the pen's pattern and mode; Erase fills it with the background
// colour; Invert inverts its pixels; Fill fills it with the given pattern in patCopy (set bits
// foreground, clear bits background). Patterns are aligned to the port's pixels.
//
// While a region is being recorded (OpenRgn) the pen is hidden: lines and framed rectangles
// add to the region's outline, and nothing is drawn. While a polygon is being recorded
// (OpenPoly) lines add their points to it. While the current port records a picture
// (QDPictures.h) every shape drawn goes into the picture.

#include "Platform/QuickDraw/QDPolygons.h"
#include "Platform/QuickDraw/QDPorts.h"

// HidePen and ShowPen nest: the pen draws while every HidePen has had its ShowPen.
void HidePen();
void ShowPen();

void MoveTo(SInt16 h, SInt16 v);
void Move(SInt16 dh, SInt16 dv);
// Draws with the pen from its location to the point, which becomes its location.
void LineTo(SInt16 h, SInt16 v);
void Line(SInt16 dh, SInt16 dv);

void FrameRect(const Rect* r);
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void InvertRect(const Rect* r);
void FillRect(const Rect* r, const Pattern* pat);

void FrameOval(const Rect* r);
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);
void InvertOval(const Rect* r);
void FillOval(const Rect* r, const Pattern* pat);

void FrameRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void PaintRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void EraseRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void InvertRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void FillRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight, const Pattern* pat);

// Arcs and wedges of the oval in the rectangle: angles in degrees, 0 straight up, positive
// clockwise, following the rectangle's proportions. FrameArc draws the arc of the oval's frame.
void FrameArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void PaintArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void EraseArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void InvertArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void FillArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle, const Pattern* pat);

void FramePoly(PolyHandle poly);
void PaintPoly(PolyHandle poly);
void ErasePoly(PolyHandle poly);
void InvertPoly(PolyHandle poly);
void FillPoly(PolyHandle poly, const Pattern* pat);

void FrameRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);
void FillRgn(RgnHandle rgn, const Pattern* pat);
