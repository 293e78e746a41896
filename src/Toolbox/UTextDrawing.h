#pragma once
// Drawing text within a rectangle: the framework's text utility, with the Quartz drawing of
// justified text that the catalogue's preview captions use.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGContext.h"

class UTextDrawing {
public:
    // TextEdit's justifications.
    enum : SInt16 {
        teFlushLeft = -2,
        teFlushRight = -1,
        teFlushDefault = 0,
        teCenter = 1,
    };

    // The justification, or for the default the system's direction (0 left to right, -1 right
    // to left).
    static SInt16 GetActualJustification(SInt16 justification);

    // Draws the Mac Roman bytes (a carriage return ends a line) into the context in lines that
    // fit the width of box, a rectangle of the current port: each line measured with the port's
    // font and placed flush left, flush right or centred (-2, -1, anything else; 0 as the system
    // goes), line under line from the box's top while the baselines stay inside it, drawn by
    // Quartz in Geneva black at the port's line height less 3 points and clipped to the box. The
    // context's user space has its origin at the bottom left of the port's bounds, y up.
    // Failures are written to the error log; none leaves.
    static void DrawCGTextWithJustification(char* text, SInt32 length, const Rect& box,
                                            SInt16 justification, CGContextRef context);
};
