#pragma once
// What the clipboard's tests share: a flavour read through the Scrap Manager, a small pattern
// of pixels, and the pixels that independent readers read from the PNG and PICT bytes the
// clipboard makes.

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPixelPictures.h"
#include "Platform/Scrap/Scrap.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/PPMReading.h"

#include <string>
#include <vector>

namespace ScrapTestSupport {

// The flavour's bytes through the Scrap Manager, or the error of the size or the data.
struct Read {
    OSStatus status;
    std::string bytes;
};

inline Read ReadFlavor(ScrapFlavorType flavor) {
    ScrapRef scrap = nullptr;
    const OSStatus current = GetCurrentScrap(&scrap);
    if (current != noErr) return {current, {}};
    Size size = -1;
    const OSStatus sized = GetScrapFlavorSize(scrap, flavor, &size);
    if (sized != noErr) {
        EXPECT_EQ(size, 0);
        return {sized, {}};
    }
    std::string bytes(size_t(size), '\0');
    Size count = size;
    const OSStatus got = GetScrapFlavorData(scrap, flavor, &count, bytes.data());
    EXPECT_EQ(count, size);
    return {got, bytes};
}

constexpr int kWidth = 12;
constexpr int kHeight = 8;

// Opaque quarters of red, green, blue and white, 0xFFRRGGBB.
inline std::vector<UInt32> PatternPixels() {
    std::vector<UInt32> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool right = x >= kWidth / 2, bottom = y >= kHeight / 2;
            pixels.push_back(bottom ? (right ? 0xFFFFFFFFu : 0xFF0000FFu)
                                    : (right ? 0xFF00FF00u : 0xFFFF0000u));
        }
    return pixels;
}

// The bytes of the pattern's picture.
inline std::string PatternPicture() {
    PicHandle picture = QDPictureFromPixels(PatternPixels(), kWidth, kHeight);
    if (picture == nullptr) return {};
    std::string bytes(reinterpret_cast<const char*>(*picture),
                      size_t(GetHandleSize(reinterpret_cast<Handle>(picture))));
    DisposeHandle(reinterpret_cast<Handle>(picture));
    return bytes;
}

// The pixels an independent reader reads from the bytes as a PNG file (netpbm's pngtopnm) or
// a PICT file (ImageMagick); empty when it fails.
enum class Reader { PNG, PICT };
inline std::vector<UInt32> ReaderPixels(Reader reader, const std::string& bytes, int* width,
                                        int* height) {
    ExternalTool::Scratch scratch("Scrap");
    const std::string path = (scratch / "picture").string();
    TestFiles::WriteFile(path, bytes);
    const std::vector<std::string> arguments =
        reader == Reader::PNG ? std::vector<std::string>{"pngtopnm", path}
                              : std::vector<std::string>{"convert", "pict:" + path, "ppm:-"};
    if (!ExternalTool::RunProgram(arguments, std::chrono::seconds(30), scratch / "picture.ppm"))
        return {};
    return TestPPM::ReadPPM(TestFiles::ReadFile(scratch / "picture.ppm"), width, height);
}

// A picture's bytes as a PICT file: its 512-byte header of zeros before them.
inline std::string PictFile(const std::string& picture) {
    return std::string(512, '\0') + picture;
}

} // namespace ScrapTestSupport
