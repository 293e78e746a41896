// The T-shirt's preview background as it ships: its 'Ppbg' names the picture, which our
// QuickDraw plays as a shirt on its ground, and which ImageMagick's independent PICT reader
// walks to its end at the same size.

#include "GUI/Printing/PreviewDialog/SPrintPreviewDialog.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/PPMReading.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Renders the picture that the T-shirt's background resource points to in two ways: DrawPicture
// plays it into a 32-bit offscreen world, and ImageMagick converts the same bytes to a PPM. The
// first rendering is checked for exact colours at five spots, the second only for its dimensions.
// The fixture opens the application's resources before the test and closes them after it, so the
// handles are used only inside the test body.
constexpr SInt16 kShirtBackground = 128; // the T-shirt type's preview background
constexpr SInt16 kWidth = 340, kHeight = 440;

// Steps v rows of GetPixRowBytes and h pixels of four bytes from the base, so it holds only for a
// 32-bit world. The mask drops the top byte, leaving 0xRRGGBB to compare with. Neither coordinate
// is checked against the bounds.
UInt32 PixelAt(const LGWorld& world, SInt16 h, SInt16 v) {
    PixMapHandle pixels = GetGWorldPixMap(world.GetMacGWorld());
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    UInt32 pixel = 0;
    std::memcpy(&pixel, base + size_t(v) * size_t(GetPixRowBytes(pixels)) + size_t(h) * 4, 4);
    return pixel & 0xFFFFFFu;
}

class BackgroundPicture : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenApplicationResources()); }
    void TearDown() override { MacResources::CloseAll(); }
};

TEST_F(BackgroundPicture, IsAShirtOnItsGround) {
    Handle background = GetResource(SPrintPreviewDialog::kBackgroundType, kShirtBackground);
    ASSERT_NE(background, nullptr);
    ASSERT_GE(GetHandleSize(background), 2);
    const auto* id = reinterpret_cast<const UInt8*>(*background);
    // The resource begins with the picture's ID, high byte first: bytes 0x01 0x02 would give 258.
    // Hence the size check for two bytes above.
    const SInt16 pictureID = SInt16(id[0] << 8 | id[1]);
    auto picture = reinterpret_cast<PicHandle>(GetResource(FourCC("PICT"), pictureID));
    ASSERT_NE(picture, nullptr) << pictureID;

    const Rect frame = {0, 0, kHeight, kWidth};
    LGWorld world(frame, 32);
    world.BeginDrawing();
    DrawPicture(picture, &frame);
    world.EndDrawing();
    struct Spot {
        SInt16 h, v;
        UInt32 rgb;
        const char* what;
    };
    for (const Spot& s : {Spot{2, 2, 0xD8E0E8, "the ground"}, Spot{170, 250, 0xFAFAF7, "the shirt"},
                          Spot{30, 300, 0xD8E0E8, "beside the shirt"},
                          Spot{170, 40, 0xD8E0E8, "the neck"}, Spot{78, 300, 0x8A94A2, "a seam"}})
        EXPECT_EQ(PixelAt(world, s.h, s.v), s.rgb) << s.what;

    const ExternalTool::Scratch scratch("bm-preview-picture");
    std::string bytes(512, '\0'); // the file's header, which the resource does not have
    bytes.append(*reinterpret_cast<Handle>(picture), size_t(GetHandleSize(Handle(picture))));
    TestFiles::WriteFile(scratch / "shirt.pict", bytes);
    ASSERT_TRUE(
        ExternalTool::RunProgram({"convert", "pict:" + (scratch / "shirt.pict").string(), "ppm:-"},
                                 std::chrono::seconds(30), scratch / "shirt.ppm"));
    int width = 0, height = 0;
    EXPECT_FALSE(
        TestPPM::ReadPPM(TestFiles::ReadFile(scratch / "shirt.ppm"), &width, &height).empty());
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
}

} // namespace
