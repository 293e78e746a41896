// PNG files read into pixels (the reference images of the drawing tests and any PNG a user
// hands over): a picture that reads is put into a 32-bit offscreen world, written as a PNG
// again and read back to the same pixels.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPortPNG.h"

#include <fstream>
#include <string>

namespace {

constexpr SInt32 kLargestRoundTrip = 512; // pixels a side

// The pixels are written to a file of that path and read back.
void RoundTrip(const QDPNGImage& image, const std::string& written) {
    if (image.width > kLargestRoundTrip || image.height > kLargestRoundTrip) return;
    const Rect bounds = {0, 0, SInt16(image.height), SInt16(image.width)};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) return;
    PixMapHandle pm = GetGWorldPixMap(world);
    LockPixels(pm);
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pm));
    const SInt32 rowBytes = GetPixRowBytes(pm);
    for (SInt32 row = 0; row < image.height; ++row)
        std::memcpy(base + size_t(row) * rowBytes, &image.pixels[size_t(row) * image.width],
                    size_t(image.width) * 4);
    FUZZ_CHECK(QDWritePixMapPNG(pm, written.c_str()) == noErr, "pixels cannot be written");
    QDPNGImage again;
    FUZZ_CHECK(QDReadPNG(written.c_str(), &again) == noErr, "a written PNG cannot be read");
    FUZZ_CHECK(again.width == image.width && again.height == image.height &&
                   again.pixels == image.pixels,
               "pixels changed on their way through a PNG");
    UnlockPixels(pm);
    DisposeGWorld(world);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a path: each input goes to a file of the scratch folder.
    const FuzzFiles::Scratch scratch("png");
    const std::string path = scratch / "input.png";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    QDPNGImage image;
    if (QDReadPNG(path.c_str(), &image) == noErr) {
        FUZZ_CHECK(image.width > 0 && image.height > 0 &&
                       image.pixels.size() == size_t(image.width) * size_t(image.height),
                   "a picture whose pixels do not fill it");
        RoundTrip(image, scratch / "written.png");
    }
    return 0;
}
