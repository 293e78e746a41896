#pragma once
// The floor of a canvas redraw: what one redraw hands to Cairo (the workspace's and the paper's
// fills and the sites), recorded once through a Cairo recording surface in place of the window
// port's pixels and replayed by Cairo alone onto an image surface of the window's size, with
// Cairo also doing what QuickDraw's own code draws (the paper's border, an offscreen world's
// erasing, the backing store's copy into the window).

#include "CardCanvas.h"

#include <memory>

class CairoRedraw {
public:
    // Records one redraw of a canvas that draws straight into its window.
    explicit CairoRedraw(CardCanvas& canvas);
    ~CairoRedraw();
    CairoRedraw(const CairoRedraw&) = delete;
    CairoRedraw& operator=(const CairoRedraw&) = delete;

    // The recording replayed into the window's image and the border framed, as the redraw
    // leaves the window.
    void Paint();
    // The same into an offscreen image of the window's size, then copied into the window's.
    void PaintAndCopy();
    // The parts alone: the border, a white offscreen image, the offscreen image's copy, and
    // replaying a recording of nothing (the cost of replaying itself).
    void FrameBorder();
    void Erase();
    void Copy();
    void ReplayNothing();

    // The pixels of the window's image after Paint that differ from the canvas's window after
    // its redraw.
    size_t DifferingPixels(const CardCanvas& canvas);

private:
    struct Surfaces;
    std::unique_ptr<Surfaces> mSurfaces;
};
