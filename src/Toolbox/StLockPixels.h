#pragma once
// Locks the pixels of a pixel map, or of an offscreen world's pixel map, for the life of the
// guard. A null pixel map or world, or a world without a pixel map, throws err_NilPointer and
// locks nothing.

#include "Platform/QuickDraw/QDOffscreen.h"

class StLockPixels {
public:
    explicit StLockPixels(PixMapHandle pixMap);
    explicit StLockPixels(GWorldPtr world);
    ~StLockPixels();

    StLockPixels(const StLockPixels&) = delete;
    StLockPixels& operator=(const StLockPixels&) = delete;

    PixMapHandle GetPixMap() const { return mPixMap; }

private:
    PixMapHandle mPixMap;
};
