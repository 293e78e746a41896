#pragma once
// A picture made from pixels that came from outside the program (an image on the clipboard or
// dropped on a window): the pixels are copied into a 32-bit world and recorded with CopyBits,
// so the picture holds them as direct pixels.

#include "Platform/QuickDraw/QDPictures.h"

#include <vector>

// The picture of width by height pixels, 0xAARRGGBB with straight (not premultiplied) alpha,
// row after row from the top; pixels that are not opaque are composed over white, since a
// picture has no transparency. Null for an empty or larger than 32767 size, a pixel count other
// than width by height, or when memory is short.
PicHandle QDPictureFromPixels(const std::vector<UInt32>& pixels, SInt32 width, SInt32 height);
