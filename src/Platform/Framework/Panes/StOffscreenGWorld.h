#pragma once
// An offscreen buffer for the length of a block: drawing in the block goes into a world of the
// rectangle (local coordinates of the port current when it starts), which is copied into that
// port at the end, so the port changes at once instead of piece by piece. When the world
// cannot be made, drawing goes straight to the port.

#include "Platform/QuickDraw/QDOffscreen.h"

class StOffscreenGWorld {
public:
    explicit StOffscreenGWorld(const Rect& bounds, SInt16 depth = 0, Boolean eraseFirst = false,
                               GWorldFlags flags = 0, CTabHandle colorTable = nullptr);
    // Copies the world into the port (with the port's clip) and makes the port current again.
    virtual ~StOffscreenGWorld();
    StOffscreenGWorld(const StOffscreenGWorld&) = delete;
    StOffscreenGWorld& operator=(const StOffscreenGWorld&) = delete;

    GWorldPtr GetMacGWorld() const { return mWorld; }
    const Rect& GetBounds() const { return mBounds; }

protected:
    GWorldPtr mWorld = nullptr;
    Rect mBounds;
    CGrafPtr mSavedPort = nullptr;
    GDHandle mSavedDevice = nullptr;
};
