// A small coloured graphic, written with the library's builder and drawn item by item through the
// offscreen device, compared with its reference image in tests/data/Drawlib.

#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_graphic_draw.h"
#include "Drawlib/v_vexgraphic.h"

#include <vector>

namespace {

using namespace placed_drawings;

class GraphicRenderTest : public ScreenDeviceTest {};

TEST_F(GraphicRenderTest, ASmallColouredGraphicThroughTheOffscreenDevice) {
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    DeviceWorld& world = Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    std::vector<UInt8> bytes = reference_graphics::ColouredGraphic();
    ASSERT_FALSE(bytes.empty());
    Typegraphic form{};
    form.placement = MakeFrame(150, 90, 80, 50);
    form.graphicData = bytes.data();
    form.graphicSize = UInt32(bytes.size());
    form.alignment = 0x11;
    form.studioFunction = &VexStudioFunction;
    form.colorFunction = &GraphicColorFunction;
    form.doLevel = -1;
    wPresetColorIndex = 0;
    ASSERT_EQ(DrawGraphic(&form), 0);
    EXPECT_EQ(form.doLevel, 0);
    reference_images::CompareWithReference(world, "coloured_graphic");
}

} // namespace
