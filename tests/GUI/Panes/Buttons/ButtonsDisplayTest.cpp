// The program's push button on the display, in each of its states: drawn into the window's
// port and compared, pixel by pixel, with its reference picture (looked at once), and with the
// button's own colours where the Part's look fixes them.

#include "GUI/Panes/Buttons/ButtonWindowSupport.h"
#include "GUI/Panes/Buttons/SControl.h"
#include "GUI/Panes/Buttons/SRadioButton.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum class State { AtRest, PressedInside, DraggedOut, DisabledOn };

struct DrawingCase {
    const char* name;
    PaneIDT button;
    State state;
    const char* reference;
    // The fill between the frame and the title, 0xRRGGBB.
    UInt32 fill;
};

UInt32 Rgb(const RGBColor& c) {
    return UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
}

// The port's pixels of the rectangle (port coordinates) as a picture.
GdkPixbuf* PortPixels(WindowRef window, const Rect& r) {
    const int width = r.right - r.left, height = r.bottom - r.top;
    GdkPixbuf* shot = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const UInt32 pixel =
                WindowTestSupport::PixelAt(window, SInt16(r.left + x), SInt16(r.top + y));
            guchar* p = gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) + x * 3;
            p[0] = guchar(pixel >> 16);
            p[1] = guchar(pixel >> 8);
            p[2] = guchar(pixel);
        }
    return shot;
}

class PushButtonDrawing : public ::testing::TestWithParam<DrawingCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        WindowsReset();
        window.reset(OpenButtonWindow());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
        window->UpdatePort();
    }
    void TearDown() override {
        window.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }
    std::unique_ptr<LWindow> window;
};

TEST_P(PushButtonDrawing, LooksAsItsStateSays) {
    const DrawingCase& c = GetParam();
    auto* push = dynamic_cast<SStdButton*>(window->FindPaneByID(c.button));
    ASSERT_NE(push, nullptr);
    ASSERT_TRUE(push->FocusDraw());
    push->Draw(nullptr);
    if (c.state == State::PressedInside || c.state == State::DraggedOut)
        push->HotSpotAction(1, true, false);
    if (c.state == State::DraggedOut) push->HotSpotAction(1, false, true);
    Rect frame;
    push->CalcPortFrameRect(frame);
    // Inside the inner frame, clear of the corners and the title.
    EXPECT_EQ(WindowTestSupport::PixelAt(window->GetMacWindow(), SInt16(frame.left + 5),
                                         SInt16((frame.top + frame.bottom) / 2)),
              c.fill);
    GdkPixbuf* shot = PortPixels(window->GetMacWindow(), frame);
    ScreenshotTestSupport::ExpectLooksLikeReference(shot, std::string(BM_TEST_DATA) +
                                                              "/GUI/Panes/" + c.reference);
    g_object_unref(shot);
}

INSTANTIATE_TEST_SUITE_P(
    States, PushButtonDrawing,
    ::testing::Values(
        DrawingCase{"AtRest", 'Push', State::AtRest, "push-button-rest.png", 0xFFFFFF},
        DrawingCase{"PressedInside", 'Push', State::PressedInside, "push-button-pressed.png",
                    Rgb(SControl::sPartHiliteColor)},
        DrawingCase{"DraggedOut", 'Push', State::DraggedOut, "push-button-rest.png", 0xFFFFFF},
        // Disabled, a button is never pressed, though its value is 1.
        DrawingCase{"DisabledOn", 'Dis1', State::DisabledOn, "push-button-disabled.png", 0xFFFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
