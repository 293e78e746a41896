#pragma once
// Pixel images of offscreen worlds drawn by the screen device: copied with CopyBits in
// QuickDraw mode, or drawn into theContext as an image, scaled into the destination and,
// for the document's rotated bitmaps, turned about its centre.

#include "Drawlib/d_device.h"

#include <cstddef>

// The source rectangle of the world's pixels into the destination of the current port, with
// the transfer mode and cut to the mask (null: none), black on white. In Quartz mode the world
// must be 32 bits deep; the part of the source that lies in its pixels is drawn where it maps
// to in the destination, and the mode is not used. 2 when the pixels cannot be locked or drawn.
SInt16 Q_FlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                   RgnHandle mask);

// Draws width by height 32-bit pixels (rows rowBytes apart, from base) scaled into rect of the
// context: a copy of them goes into an image of the device RGB space. 0, or 2 when out of
// memory.
SInt16 DrawBitmapToCGContext(const void* base, CGRect rect, size_t width, size_t height,
                             size_t rowBytes, CGContextRef context);
// Frees the copy of the pixels when the image no longer needs them.
void OurDataProviderReleaseDataCallback(void* info, const void* data, size_t size);

// The whole world drawn into the destination turned by the angle (16 bits to a turn, clockwise
// on the screen) about its centre. Quartz mode only: 2 without a context. The mode and the
// region are not read.
SInt16 Q_FlexImageRotate(GWorldPtr world, const Rect* destination, SInt16 mode, RgnHandle region,
                         UInt16 angle);
