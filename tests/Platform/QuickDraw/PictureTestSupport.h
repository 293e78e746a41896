#pragma once
// Pictures for tests: PICT files (a 512-byte header of zeros, then the picture's bytes), pictures
// from bytes, and a drawing of every kind of shape to record and compare.

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPicComments.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Support/FileBytes.h"

#include <string>

namespace PictureTests {

inline std::string Bytes(PicHandle pic) {
    return std::string(*reinterpret_cast<char**>(pic),
                       size_t(GetHandleSize(reinterpret_cast<Handle>(pic))));
}

// A picture of the bytes; the caller kills it.
inline PicHandle FromBytes(const std::string& bytes) {
    Handle h = nullptr;
    PtrToHand(bytes.data(), &h, Size(bytes.size()));
    return reinterpret_cast<PicHandle>(h);
}

inline void WritePictFile(const std::filesystem::path& path, PicHandle pic) {
    TestFiles::WriteFile(path, std::string(512, '\0') + Bytes(pic));
}

inline PicHandle ReadPictFile(const std::filesystem::path& path) {
    std::string file = TestFiles::ReadFile(path);
    return FromBytes(file.size() > 512 ? file.substr(512) : std::string());
}

// Whether every pixel of the two worlds' bounds is the same; the first difference is reported.
inline ::testing::AssertionResult SamePixels(const TestWorld& a, const TestWorld& b,
                                             const Rect& r) {
    for (SInt16 v = r.top; v < r.bottom; ++v)
        for (SInt16 h = r.left; h < r.right; ++h)
            if (a.At(h, v) != b.At(h, v))
                return ::testing::AssertionFailure()
                       << "at h " << h << " v " << v << ": " << std::hex << a.At(h, v) << " and "
                       << b.At(h, v);
    return ::testing::AssertionSuccess();
}

// Paints a colour ramp into the world, as a source of copied pixels.
inline void PaintRamp(TestWorld& world, const Rect& bounds) {
    SetPort(world);
    for (SInt16 v = bounds.top; v < bounds.bottom; ++v)
        for (SInt16 h = bounds.left; h < bounds.right; ++h) {
            RGBColor c = {UInt16((h * 37 % 256) * 0x101), UInt16((v * 53 % 256) * 0x101),
                          UInt16(((h + v) * 11 % 256) * 0x101)};
            RGBForeColor(&c);
            MoveTo(h, v);
            LineTo(h, v);
        }
}

} // namespace PictureTests
