// Pictures with text: the Font Manager draws the text that a picture plays back.

#include "Platform/Fonts/PortFontSupport.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/QuickDraw/PictureTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace PictureTests;

const Rect kFrame = {0, 0, 60, 120};
const Rect kImage = {0, 0, 8, 10};

// Lines, shapes, a region, text in two fonts and styles, and copied pixels.
void DrawScene(const TestWorld& image) {
    SInt16 dejaVu = 0;
    GetFNum(reinterpret_cast<const unsigned char*>("\x0B"
                                                   "DejaVu Sans"),
            &dejaVu);
    RGBForeColor(&kRedRGB);
    MoveTo(2, 2);
    LineTo(110, 50);
    Rect r = {5, 60, 30, 100};
    PaintOval(&r);
    RGBForeColor(&kBlackRGB);
    TextFont(dejaVu);
    TextSize(14);
    MoveTo(4, 20);
    DrawString(reinterpret_cast<const unsigned char*>("\x05"
                                                      "Hello"));
    TextFont(20);
    TextFace(bold | underline);
    TextSize(10);
    RGBForeColor(&kBlueRGB);
    DrawString(reinterpret_cast<const unsigned char*>("\x06"
                                                      " world"));
    MoveTo(4, 50);
    TextFace(italic);
    DrawString(reinterpret_cast<const unsigned char*>("\x04"
                                                      "More"));
    RgnHandle rgn = NewRgn();
    Rect a = {35, 70, 55, 90};
    RectRgn(rgn, &a);
    InvertRgn(rgn);
    DisposeRgn(rgn);
    CGrafPtr port;
    GetPort(&port);
    Rect dst = {40, 100, 56, 120};
    CopyBits(image.Bits(), GetPortBitMapForCopyBits(port), &kImage, &dst, srcCopy, nullptr);
}

TEST(PictureText, PlaybackMatchesTheDirectDrawing) {
    InitFonts();
    TestWorld image(kImage);
    PaintRamp(image, kImage);
    TestWorld direct(kFrame);
    DrawScene(image);
    PicHandle pic;
    {
        TestWorld recorder(kFrame);
        pic = OpenPicture(&kFrame);
        DrawScene(image);
        ClosePicture();
    }
    TestWorld played(kFrame);
    DrawPicture(pic, &kFrame);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_TRUE(SamePixels(direct, played, kFrame));
    // Text was drawn at all.
    EXPECT_NE(direct.Picture({10, 4, 22, 40}), played.Picture({0, 0, 0, 0}));
    // The picture names its fonts, so that a reader elsewhere can find them.
    EXPECT_NE(Bytes(pic).find("DejaVu Sans"), std::string::npos);
    EXPECT_NE(Bytes(pic).find("Times"), std::string::npos);
    KillPicture(pic);
}

} // namespace
