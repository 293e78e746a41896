#pragma once
// Keeps the current port's clip: the guard copies it when made and gives it back to the port
// when it goes, whatever the clip became in between (an exception included).

#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDRegions.h"

class StClipRgnState {
public:
    StClipRgnState();
    ~StClipRgnState();
    StClipRgnState(const StClipRgnState&) = delete;
    StClipRgnState& operator=(const StClipRgnState&) = delete;

    // Narrows the port's clip to its intersection with the rectangle.
    static void ClipToIntersection(const Rect& rect);

private:
    RgnHandle mSaved;
};
