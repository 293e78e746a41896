#pragma once
// A fixture for the PostScript devices: the library started with the application's palette, a
// world of the canvas as the port, and the EPS device's text collected as it is handed over.

#include "Drawlib/PlacedDrawings.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_pstext.h"
#include "Drawlib/d_settings.h"
#include "Platform/QuickDraw/QDPicComments.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDPortPNG.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class PostScriptDeviceTest : public ScreenDeviceTest {
protected:
    static inline std::string sText;
    static void Collect(const char* text) { sText += text; }

    static PostScriptFlags Flags(const Rect& frame = placed_drawings::kCanvas,
                                 SInt16 resolution = 72, SInt32 monochrome = 0) {
        return {monochrome, resolution, frame, Collect};
    }

    // Opens the device on a world of the canvas with the block; what was written so far is
    // dropped.
    DeviceWorld& OpenPostScript(SInt16 device, void* block) {
        sText.clear();
        DeviceWorld& world = Open(device, placed_drawings::kCanvas, DeviceWorld::kQuickDraw, block);
        return world;
    }
    void OpenEPS(PostScriptFlags flags) {
        mFlags = flags;
        OpenPostScript(kEPSDevice, &mFlags);
    }

    // The whole EPS text of the device, once it is finished.
    static std::string Finished() {
        FinisDrawDevice();
        return sText;
    }

    // The texts of the port's comments of the kind, in order.
    std::vector<std::string> PortTexts(SInt16 kind = kPostScriptHandleComment) const {
        std::vector<std::string> texts;
        for (const QDPicComment& c : QDGetPicComments(mWorld->World()))
            if (c.kind == kind) texts.emplace_back(c.data.begin(), c.data.end());
        return texts;
    }
    // The kinds of the port's comments, in order.
    std::vector<SInt16> PortKinds() const {
        std::vector<SInt16> kinds;
        for (const QDPicComment& c : QDGetPicComments(mWorld->World()))
            kinds.push_back(c.kind);
        return kinds;
    }

    // The world's pixels as they are now.
    static QDPNGImage Snapshot(DeviceWorld& world) {
        using placed_drawings::kCanvas;
        QDPNGImage image;
        image.width = kCanvas.right - kCanvas.left;
        image.height = kCanvas.bottom - kCanvas.top;
        for (SInt16 v = 0; v < image.height; ++v)
            for (SInt16 h = 0; h < image.width; ++h)
                image.pixels.push_back(world.At(h, v));
        return image;
    }

    // The drawing through the offscreen device agrees with the render within antialiasing.
    void ExpectOffscreenRenderAgrees(const std::function<void()>& draw, const QDPNGImage& render) {
        using placed_drawings::kCanvas;
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        DeviceWorld& world = Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
        draw();
        ASSERT_EQ(render.width, kCanvas.right - kCanvas.left);
        ASSERT_EQ(render.height, kCanvas.bottom - kCanvas.top);
        EXPECT_TRUE(placed_drawings::AgreeWithinAntialiasing(
            render.width, render.height, [&](int h, int v) { return render.At(h, v); },
            [&](int h, int v) { return world.At(SInt16(h), SInt16(v)); }));
    }

    // What the device draws with the block into a picture of the canvas, recorded from its
    // opening to its end.
    PicHandle RecordPicture(SInt16 device, void* block, const std::function<void()>& draw) {
        using placed_drawings::kCanvas;
        FinisDrawDevice();
        mWorld.reset();
        mWorld = std::make_unique<DeviceWorld>(kCanvas);
        PicHandle picture = OpenPicture(&kCanvas);
        EXPECT_NE(picture, nullptr);
        InitDrawDevice(device, block);
        SetDrawingRect(kCanvas);
        draw();
        FinisDrawDevice();
        ClosePicture();
        return picture;
    }

    PostScriptFlags mFlags = {};
};

// The drawings that go through the EPS device into the golden files and Ghostscript, and the
// same through the offscreen device for comparison: a placed rectangle and a slanted path, as
// paths where the device takes them, and a gradient-filled rectangle as a polylist (only
// polylist fills have gradients in PostScript). The gradient's outline is 1 wide, so that it
// shows on both.
namespace eps_drawings {

using namespace placed_drawings;

inline void PlacedRectangle() {
    PlaceOutline(BuildRectanglePath, MakeFrame(110, 60, 0, 0, 0x0600));
    Draw({kGreen, kBlack}, BuildBrushSize(3));
}

inline void SlantedPath() {
    PlaceOutline(outline_test::BuildLetter, MakeFrame(90, 80, 0, 0, 0, 4000));
    Draw({kRed, kBlack}, BuildBrushSize(1));
}

inline void Gradient() {
    TSDraw_SetGradientColors({0xFFFF, 0xC000, 0}, {0, 0x2000, 0x9000}, {0, 0, 0});
    TSDraw_Set_GradientOutlineWidth(1);
    TSDraw_Set_FillStyle(kLinearGradientFill);
    TSDraw_Set_GradientAngle(30);
    PlaceOutline(BuildRectanglePath, MakeFrame(100, 60, 0, 0));
    DrawAsPolylist({kGreen, kBlack}, BuildBrushSize(1));
}

struct Drawing {
    const char* name;
    void (*draw)();
};

inline void PrintTo(const Drawing& d, std::ostream* os) {
    *os << d.name;
}

inline const Drawing kDrawings[] = {
    {"placed_rectangle", PlacedRectangle},
    {"slanted_path", SlantedPath},
    {"gradient", Gradient},
};

} // namespace eps_drawings
