#pragma once
// Reference renders: what a test drew into a world compared pixel by pixel with a reference
// image in tests/data/Drawlib. With BM_UPDATE_REFERENCES set in the environment the render is
// written there instead, to be checked by eye and kept.

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/PlacedDrawings.h"
#include "Platform/QuickDraw/QDPortPNG.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace reference_images {

// Antialiased edges may change with the platform's drawing; a pixel counts as different when a
// component is further off than this, and a few such pixels are allowed.
constexpr int kComponentTolerance = 64;
constexpr double kDifferentShare = 0.005;

inline std::string ReferencePath(const std::string& name) {
    return std::string(BM_TEST_DATA) + "/Drawlib/" + name + ".png";
}

// The world's pixels against the reference of the name.
inline void CompareWithReference(DeviceWorld& world, const std::string& name) {
    const std::string reference = ReferencePath(name);
    world.At(0, 0); // the context's drawing reaches the pixels
    PixMapHandle pixels = world.World().Pixels();
    if (std::getenv("BM_UPDATE_REFERENCES") != nullptr) {
        ASSERT_EQ(QDWritePixMapPNG(pixels, reference.c_str()), noErr) << reference;
        return;
    }
    Rect bounds;
    GetPixBounds(pixels, &bounds);
    QDPNGImage expected;
    ASSERT_EQ(QDReadPNG(reference.c_str(), &expected), noErr) << reference;
    ASSERT_EQ(expected.width, bounds.right - bounds.left) << reference;
    ASSERT_EQ(expected.height, bounds.bottom - bounds.top) << reference;
    int different = 0;
    for (SInt16 v = 0; v < expected.height; ++v)
        for (SInt16 h = 0; h < expected.width; ++h)
            if (placed_drawings::Differs(world.At(h, v), expected.At(h, v)) > kComponentTolerance)
                ++different;
    const int allowed = int(kDifferentShare * expected.width * expected.height);
    if (different > allowed) {
        const std::string actual =
            (std::filesystem::temp_directory_path() / (name + "-actual.png")).string();
        QDWritePixMapPNG(pixels, actual.c_str());
        ADD_FAILURE() << name << ": " << different << " pixels differ from " << reference
                      << " (render written to " << actual << ")";
    }
}

} // namespace reference_images
