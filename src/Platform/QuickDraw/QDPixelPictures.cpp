/*
 * Turns an array of pixels into a picture by way of two offscreen worlds: one is filled with the
 * pixels, and the other becomes the current port and records a copy from the first. The caller's
 * port and device are saved before the switch and put back before the worlds are disposed. A
 * failure on the way disposes what was made so far and gives null.
 */
#include "Platform/QuickDraw/QDPixelPictures.h"

#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDOffscreen.h"

namespace {

// Adding 127 before the division rounds to the nearest value. Black at alpha 128 gives (0 + 255 *
// 127 + 127) / 255 = 127, a middle grey.
constexpr UInt32 Over(UInt32 argb) {
    const UInt32 a = argb >> 24;
    auto mix = [a](UInt32 c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    return 0xFF000000u | mix((argb >> 16) & 0xFF) << 16 | mix((argb >> 8) & 0xFF) << 8 |
           mix(argb & 0xFF);
}

// The world's memory holds 0xFFRRGGBB words in the host's order, rowBytes apart.
void Fill(GWorldPtr world, const std::vector<UInt32>& pixels, SInt32 width, SInt32 height) {
    PixMapHandle pm = GetGWorldPixMap(world);
    LockPixels(pm);
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pm));
    const SInt32 rowBytes = GetPixRowBytes(pm);
    for (SInt32 y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<UInt32*>(base + size_t(y) * size_t(rowBytes));
        for (SInt32 x = 0; x < width; ++x)
            row[x] = Over(pixels[size_t(y) * size_t(width) + size_t(x)]);
    }
    UnlockPixels(pm);
}

} // namespace

PicHandle QDPictureFromPixels(const std::vector<UInt32>& pixels, SInt32 width, SInt32 height) {
    // The limit keeps both sides within the SInt16 fields of the frame, and the count check lets
    // Fill index the array without tests of its own.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
        pixels.size() != size_t(width) * size_t(height))
        return nullptr;
    const Rect frame = {0, 0, SInt16(height), SInt16(width)};
    GWorldPtr source = nullptr;
    if (NewGWorld(&source, 32, &frame, nullptr, nullptr, 0) != noErr) return nullptr;
    GWorldPtr recording = nullptr;
    if (NewGWorld(&recording, 32, &frame, nullptr, nullptr, 0) != noErr) {
        DisposeGWorld(source);
        return nullptr;
    }
    Fill(source, pixels, width, height);
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    // OpenPicture records into the current port, so the recording world has to be current first.
    SetGWorld(recording, nullptr);
    PicHandle picture = OpenPicture(&frame);
    if (picture != nullptr) {
        CopyBits(*GetGWorldPixMap(source), GetPortBitMapForCopyBits(recording), &frame, &frame,
                 srcCopy, nullptr);
        ClosePicture();
    }
    SetGWorld(savedPort, savedDevice);
    DisposeGWorld(recording);
    DisposeGWorld(source);
    return picture;
}
