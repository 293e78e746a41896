// A small coloured graphic, written with the library's builder and drawn item by item through the
// offscreen device, compared with its reference image in tests/data/Drawlib.

#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/v_graphic_build.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_graphic_draw.h"
#include "Drawlib/v_vexgraphic.h"

#include <vector>

namespace {

using namespace placed_drawings;

// A red square framed in black, a green triangle and a blue disc over them, 200 by 120, each
// a closed shape.
std::vector<UInt8> ColouredGraphic() {
    std::vector<UInt8> block(1024);
    EXPECT_EQ(
        GraphicOpen(block.data(), UInt16(block.size()), 0, nullptr, 1, "Colour", 0, 0, 200, 120),
        0);
    const APoint square[] = {{10, 10}, {110, 10}, {110, 110}, {10, 110}};
    const APoint triangle[] = {{90, 110}, {140, 15}, {190, 110}};
    const UInt8 red[] = {UInt8(kRed), UInt8(kBlack)};
    const UInt8 green[] = {UInt8(kGreen), 0};
    const UInt8 blue[] = {UInt8(kBlue), UInt8(kBlack)};
    GraphicItemOpen();
    GraphicPolygon(square, 4, 0);
    EXPECT_EQ(GraphicItemClose(7, 4, red), 0);
    GraphicItemOpen();
    GraphicPolygon(triangle, 3, 0);
    EXPECT_EQ(GraphicItemClose(5, 0, green), 0);
    GraphicItemOpen();
    GraphicArcTo(60, 60, 30, 30, 0, 0);
    EXPECT_EQ(GraphicItemClose(7, 2, blue), 0);
    block.resize(GraphicClose(0, 0));
    return block;
}

class GraphicRenderTest : public ScreenDeviceTest {};

TEST_F(GraphicRenderTest, ASmallColouredGraphicThroughTheOffscreenDevice) {
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    DeviceWorld& world = Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    std::vector<UInt8> bytes = ColouredGraphic();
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
