/*
 * Tests that rectangles reach the open device as four-point contours, but are painted straight
 * into the pixels when a Quartz context is current. The recording device logs its calls as text,
 * so an empty log together with changed pixels proves the direct route. Grab handles are checked
 * by their pixels in both kinds of world.
 */
#include "Drawlib/d_device_rect.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_dispatch.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class DeviceRectTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kScreenDevice);
        DrawWithDrawingColor(3);
        // Choosing the colour is itself logged by the device; clearing the log leaves just the
        // calls of the test.
        RecordingDevice::log.clear();
    }
};

TEST_F(DeviceRectTest, RectanglesAreOneFourPointContour) {
    // The contour runs from the top left corner through top right and bottom right to bottom left,
    // using the rectangle's edges unchanged.
    const Rect r = MakeRect(1, 2, 11, 12);
    EXPECT_EQ(FillRectangle(r), kDrawDone);
    EXPECT_EQ(FrameRectangle(r), kDrawDone);
    EXPECT_EQ(DeviceFillRect(r), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("fill 3 [1,2 11,2 11,12 1,12]", "brush 3 1x1 [1,2 11,2 11,12 1,12]",
                            "fill 3 [1,2 11,2 11,12 1,12]"));
}

TEST_F(DeviceRectTest, FramingWithAPenDiameterRestoresTheBrush) {
    SetBrushSize(2, 5);
    EXPECT_EQ(DeviceFrameRect(MakeRect(0, 0, 4, 4), 7), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, ElementsAre("brush 3 7x7 [0,0 4,0 4,4 0,4]"));
    EXPECT_EQ(GetBrushSize(), BrushSizeFromDimensions(2, 5));
    // A diameter of 0 draws with a 1x1 brush and not with the 2x5 one still set.
    DeviceFrameRect(MakeRect(0, 0, 4, 4), 0);
    EXPECT_EQ(RecordingDevice::log.back(), "brush 3 1x1 [0,0 4,0 4,4 0,4]");
}

TEST_F(DeviceRectTest, OnAQuartzContextTheRectangleIsFilledThere) {
    // Creating the world makes its context the current drawing target, so the open recorder is
    // bypassed. The right and bottom edges are excluded: 1 to 3 covers two pixels each way.
    DeviceWorld world(MakeRect(0, 0, 8, 4), DeviceWorld::kQuartz);
    EXPECT_EQ(DeviceFillRect(MakeRect(1, 1, 3, 3)), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
    EXPECT_EQ(world.Picture(MakeRect(0, 0, 8, 4)), "........\n"
                                                   ".##.....\n"
                                                   ".##.....\n"
                                                   "........\n");
}

TEST_F(DeviceRectTest, GrabHandlesArePaintedOrStrokedOutline) {
    const Rect handle = MakeRect(1, 1, 5, 4);
    DeviceWorld quickDraw(MakeRect(0, 0, 6, 5));
    EXPECT_EQ(DrawGrabHandle(handle, 1, 17), kDrawDone);
    EXPECT_EQ(quickDraw.Picture(MakeRect(0, 0, 6, 5)), "......\n"
                                                       ".####.\n"
                                                       ".####.\n"
                                                       ".####.\n"
                                                       "......\n");
    DeviceWorld quartz(MakeRect(0, 0, 6, 5), DeviceWorld::kQuartz);
    EXPECT_EQ(DrawGrabHandle(handle, 1, 17), kDrawDone);
    EXPECT_NE(quartz.At(1, 1), kWhitePixel);
    EXPECT_EQ(quartz.At(2, 2), kWhitePixel); // only the outline
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

// Channels of a pixel.
int Red(UInt32 p) {
    return int(p >> 16) & 0xFF;
}
int Blue(UInt32 p) {
    return int(p) & 0xFF;
}

TEST_F(DeviceRectTest, QuartzGrabHandlesAreAShadowAndAFace) {
    DeviceWorld world(MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    EXPECT_EQ(DrawCGGrabHandle(MakeRect(10, 10, 20, 20), world.Context(), MakeRect(0, 0, 40, 40)),
              kDrawDone);
    // The face covers (11, 10)-(17, 17), the shadow (13, 12)-(19, 19) beneath it.
    UInt32 face = world.At(12, 11);
    EXPECT_NEAR(Red(face), 214, 2);
    EXPECT_EQ(Red(face), Blue(face));
    UInt32 shadow = world.At(18, 18);
    EXPECT_NEAR(Red(shadow), 77, 2);
    EXPECT_NEAR(Blue(shadow), 94, 2);
    // This is the first pixel past the shadow's excluded corner; the next check is just left of
    // the face.
    EXPECT_EQ(world.At(19, 19), kWhitePixel);
    EXPECT_EQ(world.At(10, 11), kWhitePixel);
    // A null context is accepted and still reports kDrawDone.
    EXPECT_EQ(DrawCGGrabHandle(MakeRect(10, 10, 20, 20), nullptr, MakeRect(0, 0, 40, 40)),
              kDrawDone);
}

} // namespace
