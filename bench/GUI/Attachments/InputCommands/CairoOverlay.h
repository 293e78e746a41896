#pragma once
// The floor of a highlight step: Cairo alone clearing an ARGB image of the overlay's size and
// drawing what the step's highlights show, one pixel wide without antialiasing in the
// overlay's grey and clipped as the overlay is (the window's content less its scroll bars):
// each outline as the closed line through its four corners, and for a site with handles its
// line from the pivot to the rotation handle and each handle as the library lays it (two
// squares, a dark one and a light one, one pixel apart each way).

#include "Drawlib/d_grab.h"

#include <cstddef>
#include <vector>

struct HighlightShape {
    // The corners in the overlay's pixels, in the order of the outline.
    double xs[4];
    double ys[4];
    // The handles shown (showMask's bits 0 to 10, and the rotation line's bit), and the
    // handles' squares and the pivot and rotation handle's centres, in the overlay's pixels.
    UInt16 showMask = 0;
    double handleLeft[kGrabHandleCount];
    double handleTop[kGrabHandleCount];
    double handleWidth = 0;
    double handleHeight = 0;
    double pivotX = 0, pivotY = 0, rotateX = 0, rotateY = 0;
};

class CairoOverlay {
public:
    // An image of the size, clipped to the width and height less the scroll bars' room.
    CairoOverlay(int width, int height, int scrollBarRoom);
    ~CairoOverlay();
    CairoOverlay(const CairoOverlay&) = delete;
    CairoOverlay& operator=(const CairoOverlay&) = delete;

    // The image cleared and the shapes drawn.
    void Draw(const std::vector<HighlightShape>& shapes);
    // The image's pixels that are not clear.
    size_t PixelsDrawn() const;

private:
    struct Surface;
    Surface* mSurface;
};
