/*
 * Draws picture panes into a 100 by 100 offscreen world and reads the pixels back. The fixture
 * records a red picture, adds it as a resource to a fork of its own and puts a view over the
 * world's port; a test then makes a pane in that view, calls Draw and compares rows or columns
 * sampled as letters. Since Draw first fills the world grey, grey in a result means nothing was
 * drawn there, white is the pane's ground and red the picture.
 */
#include "GUI/FileCommands/SwatchPictureKeys/SPicture.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr SInt16 kSize = 100;
constexpr ResIDT kWide = 128; // 200 by 100, red
constexpr UInt32 kRed = 0xFF0000, kWhite = 0xFFFFFF, kGrey = 0x808080;

// A picture pane of 100 by 100 in a grey world, with a resource file holding a red picture of
// 200 by 100.
class PicturePane : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        OSErr err = noErr;
        mFork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFork, -1);
        // AddResource below writes to the current resource file, so the new fork has to be made
        // current first.
        UseResFile(mFork);
        // The depth of 32 bits is what lets Pixel read one UInt32 for each pixel.
        world = std::make_unique<LGWorld>(Rect{0, 0, kSize, kSize}, 32);
        // The world stays the current port until TearDown, so GetPort below yields the port that
        // the view is built on.
        world->BeginDrawing();
        const Rect bounds{0, 0, 100, 200};
        // Between OpenPicture and ClosePicture the painting is recorded rather than shown, so the
        // world gets no red from here.
        PicHandle picture = OpenPicture(&bounds);
        const RGBColor red{0xFFFF, 0, 0};
        RGBForeColor(&red);
        PaintRect(&bounds);
        ClosePicture();
        // From here the handle belongs to the resource file and must not be disposed of
        // separately.
        AddResource(reinterpret_cast<Handle>(picture), FourCC("PICT"), kWide, nullptr);
        ASSERT_EQ(ResError(), noErr);
        GrafPtr port = nullptr;
        GetPort(&port);
        view = new LGrafPortView(port);
    }
    void TearDown() override {
        // The focus is dropped while the view still exists, and the view goes before the world
        // whose port it draws in.
        LView::OutOfFocus(nullptr);
        delete view;
        world->EndDrawing();
        world.reset();
        CloseResFile(mFork);
        WindowsReset();
    }
    SPicture* MakePicture(ResIDT id) {
        // The pane asks for kEnclosingSuperView, so the default view at the time of construction
        // becomes its superview.
        LPane::SetDefaultView(view);
        auto* pane = new SPicture(
            SPaneInfo{FourCC("pict"), kSize, kSize, true, true, {}, 0, 0, 0, kEnclosingSuperView},
            SViewInfo{{0, 0}, {0, 0}, {1, 1}, 0}, id);
        LPane::SetDefaultView(nullptr);
        return pane;
    }
    // Fills the world grey, then draws the view.
    void Draw() {
        const Rect all{0, 0, kSize, kSize};
        const RGBColor grey{0x8080, 0x8080, 0x8080};
        RGBForeColor(&grey);
        PaintRect(&all);
        view->Draw(nullptr);
        LView::OutOfFocus(nullptr);
    }
    UInt32 Pixel(SInt16 h, SInt16 v) const {
        PixMapHandle pm = GetGWorldPixMap(world->GetMacGWorld());
        // Rows may be padded, so the row is found by its byte offset before the cast to pixels.
        const auto* row = reinterpret_cast<const UInt32*>(
            reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) + size_t(v) * GetPixRowBytes(pm));
        // The top byte of a 32-bit pixel is no part of the colour and is masked off.
        return row[h] & 0xFFFFFF;
    }
    // One letter a pixel along the row or the column: r red, w white, g grey, ? other.
    std::string Line(bool row, SInt16 at, SInt16 step = 5) const {
        // With the default step the samples lie at 0, 5, up to 95, which makes 20 letters.
        std::string out;
        for (SInt16 i = 0; i < kSize; i = SInt16(i + step)) {
            const UInt32 p = row ? Pixel(i, at) : Pixel(at, i);
            out += p == kRed ? 'r' : p == kWhite ? 'w' : p == kGrey ? 'g' : '?';
        }
        return out;
    }

    std::unique_ptr<LGWorld> world;
    LGrafPortView* view = nullptr;

private:
    SInt16 mFork = -1;
};

TEST_F(PicturePane, AWidePictureIsFittedAndCentredOnWhite) {
    SPicture* pane = MakePicture(kWide);
    MRect frame;
    ASSERT_TRUE(pane->GetPictFrame(frame));
    EXPECT_EQ(frame, (Rect{0, 0, 100, 200}));
    ASSERT_TRUE(pane->GetScaledPictFrame(frame));
    // The width decides the scale: 100 / 200 is a half, giving 100 by 50, and the 50 rows left
    // over are split into 25 above and 25 below.
    EXPECT_EQ(frame, (Rect{25, 0, 75, 100}));
    Draw();
    // Down the middle column: white above and below a band of 50 red rows.
    EXPECT_EQ(Line(false, 50), "wwwww"
                               "rrrrrrrrrr"
                               "wwwww");
    // The bottom of a Rect is exclusive, so the red rows run from 24 + 1 to 74.
    EXPECT_EQ(Pixel(50, 24), kWhite);
    EXPECT_EQ(Pixel(50, 25), kRed);
    EXPECT_EQ(Pixel(50, 74), kRed);
    EXPECT_EQ(Pixel(50, 75), kWhite);
    EXPECT_EQ(Line(true, 50), std::string(20, 'r'));
}

TEST_F(PicturePane, NoPictureDrawsNothingNotEvenTheGround) {
    for (ResIDT id : {LPicture::kNoPicture, ResIDT(129)}) {
        SPicture* pane = MakePicture(id);
        MRect frame;
        EXPECT_FALSE(pane->GetPictFrame(frame)) << id;
        EXPECT_FALSE(pane->GetScaledPictFrame(frame)) << id;
        Draw();
        EXPECT_EQ(Line(false, 50), std::string(20, 'g')) << id;
        EXPECT_EQ(Line(true, 50), std::string(20, 'g')) << id;
        // Deleted before the next round, so that each drawing shows a single pane.
        delete pane;
    }
}

TEST_F(PicturePane, TheClipShapeIsMappedOntoTheDrawnPicture) {
    SPicture* pane = MakePicture(kWide);
    // Two squares 10 apart: mapped onto the 100 by 50 picture, its left and right quarters.
    RgnHandle shape = NewRgn();
    RgnHandle second = NewRgn();
    // SetRectRgn takes left, top, right, bottom. Together the squares span 100 to 140, which is
    // stretched 2.5 times onto 0 to 100: 100 to 110 becomes 0 to 25, and 130 to 140 becomes 75 to
    // 100.
    SetRectRgn(shape, 100, 200, 110, 210);
    SetRectRgn(second, 130, 200, 140, 210);
    UnionRgn(shape, second, shape);
    pane->SetClipRgnShape(shape);
    DisposeRgn(second);
    // The pane keeps a copy: the caller's region may go.
    DisposeRgn(shape);
    Draw();
    EXPECT_EQ(Line(true, 50), "rrrrr"
                              "wwwwwwwwww"
                              "rrrrr");
    EXPECT_EQ(Line(false, 10), "wwwww"
                               "rrrrrrrrrr"
                               "wwwww");
    // Column 50 falls in the gap of the shape; the clip holds back the picture but not the white
    // ground.
    EXPECT_EQ(Line(false, 50), std::string(20, 'w'));
    // An empty shape clips nothing.
    RgnHandle empty = NewRgn();
    pane->SetClipRgnShape(empty);
    DisposeRgn(empty);
    Draw();
    EXPECT_EQ(Line(true, 50), std::string(20, 'r'));
}

} // namespace
