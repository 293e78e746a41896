// QuickDraw pictures from outside (files, the clipboard, resources): a picture is read opcode by
// opcode into an offscreen world; one that draws is recorded again while it plays, and the copy
// must draw the same pixels.

#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <cstring>

namespace {

// Rect lists top, left, bottom, right, so this is 48 rows of 64 pixels; it serves as world size,
// recording frame and drawing destination alike.
const Rect kBounds = {0, 0, 48, 64};

// A new world becomes the current port at once, and its destructor switches the port away before
// disposing of it, so drawing is not left aimed at a freed world.
struct World {
    World() {
        NewGWorld(&world, 32, &kBounds, nullptr, nullptr, 0);
        SetGWorld(world, nullptr);
    }
    ~World() {
        SetGWorld(nullptr, nullptr);
        DisposeGWorld(world);
    }
    bool SamePixels(const World& other) const {
        PixMapHandle a = GetGWorldPixMap(world), b = GetGWorldPixMap(other.world);
        // Whole rows are compared, row padding included: at 32 bits a row takes at least 64 * 4 =
        // 256 bytes, so 48 rows are at least 12288.
        const size_t bytes = size_t(GetPixRowBytes(a)) * size_t(kBounds.bottom);
        return std::memcmp(GetPixBaseAddr(a), GetPixBaseAddr(b), bytes) == 0;
    }
    GWorldPtr world = nullptr;
};

PicHandle FromBytes(const uint8_t* data, size_t size) {
    Handle h = nullptr;
    if (PtrToHand(data, &h, Size(size)) != noErr) return nullptr;
    return reinterpret_cast<PicHandle>(h);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("playing a picture");
    PicHandle pic = FromBytes(data, size);
    if (pic == nullptr) return 0;
    PicHandle copy = nullptr;
    {
        World played;
        copy = OpenPicture(&kBounds);
        DrawPicture(pic, &kBounds);
        // The result is taken before ClosePicture, which could replace it; the recording is closed
        // whether or not the drawing succeeded.
        const bool drew = QDError() == noErr;
        ClosePicture();
        if (drew) {
            World original, again;
            // Constructing both worlds leaves the second one current, so each drawing selects its
            // own target first.
            SetGWorld(original.world, nullptr);
            DrawPicture(pic, &kBounds);
            SetGWorld(again.world, nullptr);
            DrawPicture(copy, &kBounds);
            FUZZ_CHECK(QDError() == noErr, "a recorded picture cannot be read back");
            FUZZ_CHECK(original.SamePixels(again), "a picture recorded again draws otherwise");
        }
    }
    KillPicture(copy);
    KillPicture(pic);
    return 0;
}
