/*
 * Mirrors an offscreen image within its own pixel memory, without a second buffer. DoMirror takes
 * the layout from the pixel map, then either has MirrorRow reverse each row or swaps whole rows
 * top for bottom.
 */
#include "GUI/Utility/SBitmapFlipper.h"

#include <algorithm>
#include <cstddef>

namespace {

// Exchanges the pixels of one row end for end; a pixel's bytes keep their order.
void MirrorRow(UInt8* row, size_t width, size_t pixelBytes) {
    // Also keeps width - 1 from wrapping round when width is 0.
    if (width < 2) return;
    // Of five pixels, 0 changes with 4 and 1 with 3; the middle one stays.
    for (size_t left = 0, right = width - 1; left < right; ++left, --right)
        std::swap_ranges(row + left * pixelBytes, row + (left + 1) * pixelBytes,
                         row + right * pixelBytes);
}

} // namespace

void SBitmapFlipper::DoMirror(CGrafPtr offscreenPort) const {
    if (offscreenPort == nullptr) return;
    PixMapHandle pixMap = GetGWorldPixMap(offscreenPort);
    if (pixMap == nullptr) return;
    LockPixels(pixMap);
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pixMap));
    const SInt32 rowBytes = GetPixRowBytes(pixMap);
    const SInt16 pixelSize = GetPixDepth(pixMap);
    Rect bounds;
    GetPixBounds(pixMap, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    // Depths below a byte a pixel have no whole pixels to move.
    if (base == nullptr || pixelSize < 8 || width <= 0 || height <= 0 || rowBytes <= 0) {
        UnlockPixels(pixMap);
        return;
    }
    const size_t stride = size_t(rowBytes);
    const size_t pixelBytes = size_t(pixelSize / 8);
    // Leaves out the padding at a row's end: 10 pixels of 32 bits use 40 bytes of a 48-byte
    // stride. Reversing the full stride would move padding into the picture.
    const size_t usedBytes = std::min(pixelBytes * size_t(width), stride);
    if (mOrientation == 0 || mOrientation == 2) {
        for (int v = 0; v < height; ++v)
            MirrorRow(base + size_t(v) * stride, usedBytes / pixelBytes, pixelBytes);
    } else {
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(base + size_t(top) * stride, base + size_t(top) * stride + usedBytes,
                             base + size_t(bottom) * stride);
    }
    UnlockPixels(pixMap);
}
