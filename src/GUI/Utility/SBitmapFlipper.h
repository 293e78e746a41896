#pragma once
// Mirrors the pixels of an offscreen world in place, for prints that are mirrored (iron-on
// transfers): orientations 0 and 2 mirror each row left to right, the others turn the image
// upside down. The world's own pixel map says how its memory is laid out (its row stride and
// bytes per pixel), whatever depth the flipper was made with, so wide bands and worlds made at
// the screen's depth mirror as they are.

#include "Platform/QuickDraw/QDOffscreen.h"

class SBitmapFlipper {
public:
    SBitmapFlipper(UInt16 orientation, SInt16 depth) : mOrientation(orientation), mDepth(depth) {}
    virtual ~SBitmapFlipper() = default;

    UInt16 GetOrientation() const { return mOrientation; }
    // Bits per pixel asked for when the world was made (0: the screen's).
    SInt16 GetDepth() const { return mDepth; }

    // A null port or one without pixel memory is left alone.
    void DoMirror(CGrafPtr offscreenPort) const;

private:
    UInt16 mOrientation;
    SInt16 mDepth;
};
