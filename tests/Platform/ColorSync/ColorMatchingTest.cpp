/*
 * Draws the same red and orange through QuickDraw and Quartz, inside and outside a matching
 * session, and compares the pixels with what transicc makes of the two profile files. The fixture
 * works out the expected colours once per test, and its drawing helper returns each sampled pixel
 * with a label. The word "orange" in a label decides which expected colour applies, so a new label
 * must contain it exactly when its colour is orange. A session acts on whatever is drawn while it
 * is open, so each test has to end the ones it began.
 */
#include "Platform/ColorSync/ColorSync.h"

#include "ColorSyncSupport.h"
#include "Platform/Fonts/Fonts.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/QuickDraw/PortTestSupport.h"

namespace {

using ColorSyncSupport::FromPixel;
using ColorSyncSupport::Near;
using ColorSyncSupport::RGB8;

constexpr RGB8 kRed = {255, 0, 0};
constexpr RGB8 kOrange = {200, 120, 40};

// Multiplying by 257 repeats the byte in both halves of the 16-bit component: 200 (0xC8) becomes
// 51400 (0xC8C8), and 255 becomes the full 65535.
RGBColor ToRGBColor(const RGB8& c) {
    return {UInt16(c[0] * 257), UInt16(c[1] * 257), UInt16(c[2] * 257)};
}

// Packs the colour under an opaque top byte, so orange becomes 0xFFC87828.
UInt32 Pixel(const RGB8& c) {
    return 0xFF000000u | UInt32(c[0] << 16) | UInt32(c[1] << 8) | UInt32(c[2]);
}

// A profile whose red is sRGB's blue, the system profile, and both as files for transicc.
class ColorMatchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestProfiles::WriteFile(mSwapPath, TestProfiles::Make({"Swap", FourCC("mntr"), true}));
        mSwap = ColorSyncSupport::Open(mSwapPath);
        ASSERT_EQ(CMGetSystemProfile(&mSystem), noErr);
        // The system profile's own bytes go to a file, so that transicc converts to the very
        // profile the sessions use.
        const std::span<const UInt8> system = CMProfileBytes(mSystem);
        TestProfiles::WriteFile(mSystemPath, {system.begin(), system.end()});
        mExpected =
            ColorSyncSupport::Transicc(mSwapPath, mSystemPath, {kRed, kOrange}, mFolder.Root());
        // This has to stop the test before the indexing below, because the list is empty when
        // transicc fails.
        ASSERT_EQ(mExpected.size(), 2u) << "transicc converted the colours";
        // Red must really turn blue. If it stayed red, matched and unmatched drawing would look
        // alike and the tests could pass without any conversion.
        ASSERT_TRUE(Near(mExpected[0], {0, 0, 255})) << mExpected[0];
    }
    // Runs even when an assertion in the set-up failed, so either profile may still be null.
    void TearDown() override {
        if (mSwap != nullptr) CMCloseProfile(mSwap);
        if (mSystem != nullptr) CMCloseProfile(mSystem);
    }

    // What QuickDraw and Quartz drew in red and orange: fills, text and images.
    std::vector<std::pair<std::string, RGB8>> Draw() {
        std::vector<std::pair<std::string, RGB8>> drawn;
        TestWorld world({0, 0, 40, 120});
        // Fills.
        for (int i = 0; i < 2; ++i) {
            const RGBColor colour = ToRGBColor(i == 0 ? kRed : kOrange);
            RGBForeColor(&colour);
            // The rectangle's order is top, left, bottom, right: red fills columns 0 to 9 and
            // orange columns 10 to 19, sampled below at their centres, 5 and 15.
            const Rect r{0, SInt16(i * 10), 10, SInt16(i * 10 + 10)};
            PaintRect(&r);
            drawn.emplace_back(i == 0 ? "QuickDraw red fill" : "QuickDraw orange fill",
                               FromPixel(world.At(SInt16(i * 10 + 5), 5)));
        }
        // Text: its most covered pixel.
        InitFonts();
        TextSize(36);
        RGBForeColor(&kRedRGB);
        MoveTo(24, 36);
        // A Pascal string: the length byte 1, then the letter.
        DrawString(reinterpret_cast<const unsigned char*>("\001W"));
        // Green measures the coverage, since it is 0 in the red text and in the expected blue but
        // 255 in the white ground. Only pixels with green below 16 count, so if none is covered
        // well enough the result stays white and the comparison fails.
        UInt32 darkest = kWhitePixel;
        for (SInt16 v = 0; v < 40; ++v)
            for (SInt16 h = 22; h < 60; ++h) {
                const UInt32 p = world.At(h, v);
                if ((p & 0xFF00) < 0x1000 && (p & 0xFF00) <= (darkest & 0xFF00)) darkest = p;
            }
        drawn.emplace_back("QuickDraw text", FromPixel(darkest));
        // A pixel map copied in.
        {
            TestWorld source({0, 0, 1, 2});
            const UInt32 pixels[2] = {Pixel(kRed), Pixel(kOrange)};
            // The pixels are stored directly and not drawn, so copying them is the only step at
            // which a session can convert them.
            auto* base = reinterpret_cast<UInt32*>(GetPixBaseAddr(source.Pixels()));
            base[0] = pixels[0], base[1] = pixels[1];
            SetPort(world);
            // Two pixels stretch over 20 columns: red covers 60 to 69 and orange 70 to 79, which
            // is why columns 65 and 75 are read.
            const Rect from{0, 0, 1, 2}, to{30, 60, 40, 80};
            CopyBits(source.Bits(), world.Bits(), &from, &to, srcCopy, nullptr);
        }
        drawn.emplace_back("CopyBits red", FromPixel(world.At(65, 35)));
        drawn.emplace_back("CopyBits orange", FromPixel(world.At(75, 35)));

        // Quartz: fills and an image.
        std::vector<UInt32> memory(40 * 40, 0xFFFFFFFF);
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        CGContextRef c =
            CGBitmapContextCreate(memory.data(), 40, 40, 8, 160, rgb,
                                  kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host);
        for (int i = 0; i < 2; ++i) {
            const RGB8& colour = i == 0 ? kRed : kOrange;
            CGContextSetRGBFillColor(c, colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0, 1);
            // Quartz counts upwards from the bottom, so y 30 to 40 is rows 0 to 9 in memory, read
            // at row 5. The image at y 0 to 10 lands in rows 30 to 39, read at row 35.
            CGContextFillRect(c, CGRectMake(CGFloat(i * 10), 30, 10, 10));
        }
        // Two pixels with alpha first. The provider gets no release callback and does not own the
        // bytes, so they have to outlive it.
        static const UInt8 image[] = {0xFF, 255, 0, 0, 0xFF, 200, 120, 40};
        CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, image, 8, nullptr);
        CGImageRef picture = CGImageCreate(2, 1, 8, 32, 8, rgb, kCGImageAlphaFirst, provider,
                                           nullptr, false, kCGRenderingIntentDefault);
        CGContextDrawImage(c, CGRectMake(0, 0, 20, 10), picture);
        // Flushing comes before the reads below, so that pending drawing has reached the memory.
        CGContextFlush(c);
        drawn.emplace_back("Quartz red fill", FromPixel(memory[5 * 40 + 5]));
        drawn.emplace_back("Quartz orange fill", FromPixel(memory[5 * 40 + 15]));
        drawn.emplace_back("Quartz image red", FromPixel(memory[35 * 40 + 5]));
        drawn.emplace_back("Quartz image orange", FromPixel(memory[35 * 40 + 15]));
        CGImageRelease(picture);
        CGDataProviderRelease(provider);
        CGContextRelease(c);
        CGColorSpaceRelease(rgb);
        return drawn;
    }

    static RGB8 Unmatched(const std::string& what) {
        return what.find("orange") != std::string::npos ? kOrange : kRed;
    }

    // Must stay declared before the two paths, whose initialisers call it.
    TestProfiles::InstalledFolder mFolder;
    std::filesystem::path mSwapPath = mFolder.Root() / "swap.icc";
    std::filesystem::path mSystemPath = mFolder.Root() / "system.icc";
    CMProfileRef mSwap = nullptr;
    CMProfileRef mSystem = nullptr;
    std::vector<RGB8> mExpected;
};

TEST_F(ColorMatchingTest, WhatIsDrawnInASessionIsConvertedAsTransiccConvertsIt) {
    CMMatchRef match = nullptr;
    ASSERT_EQ(NCMBeginMatching(mSwap, mSystem, &match), noErr);
    for (const auto& [what, colour] : Draw()) {
        const RGB8 expected =
            what.find("orange") != std::string::npos ? mExpected[1] : mExpected[0];
        EXPECT_TRUE(Near(colour, expected)) << what << ": " << colour << " for " << expected;
    }
    CMEndMatching(match);

    // The same drawing again shows that ending the session stops the conversion for every kind of
    // drawing.
    for (const auto& [what, colour] : Draw())
        EXPECT_TRUE(Near(colour, Unmatched(what))) << what << " outside the session: " << colour;
}

TEST_F(ColorMatchingTest, NestedSessionsEndInOrder) {
    auto redFill = [] {
        TestWorld world({0, 0, 4, 4});
        RGBForeColor(&kRedRGB);
        const Rect r{0, 0, 4, 4};
        PaintRect(&r);
        return FromPixel(world.At(1, 1));
    };
    CMMatchRef outer = nullptr, inner = nullptr;
    ASSERT_EQ(NCMBeginMatching(mSwap, mSystem, &outer), noErr);
    // Going from the system profile to itself changes nothing, so red stays red here while the
    // outer session would make it blue. The two are thus told apart by colour.
    ASSERT_EQ(NCMBeginMatching(mSystem, mSystem, &inner), noErr);
    EXPECT_TRUE(Near(redFill(), kRed)) << "the inner session is current";
    CMEndMatching(inner);
    EXPECT_TRUE(Near(redFill(), mExpected[0])) << "the outer one again";
    CMEndMatching(outer);
    EXPECT_TRUE(Near(redFill(), kRed)) << "none";
}

TEST_F(ColorMatchingTest, ProfilesThatCannotMatchBeginNoSession) {
    TestProfiles::WriteFile(mFolder.Root() / "three.icc", TestProfiles::ThreeTags());
    CMProfileRef lab = ColorSyncSupport::Open(mFolder.Root() / "three.icc");
    // Starts as a non-null value, so that the null expected below must have been stored by the
    // failing call.
    CMMatchRef match = reinterpret_cast<CMMatchRef>(1);
    EXPECT_EQ(NCMBeginMatching(lab, mSystem, &match), cmFatalProfileErr);
    EXPECT_EQ(match, nullptr);
    CMCloseProfile(lab);
}

} // namespace
