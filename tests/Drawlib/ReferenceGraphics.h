#pragma once
// The graphics of the reference renders, shared by the tests that draw them by different routes
// (straight through the readers, or through the library's entry functions) into the same image.

#include "Drawlib/PlacedDrawings.h"
#include "Drawlib/PsdGraphicTestSupport.h"
#include "Drawlib/VexGraphicTestSupport.h"
#include "Drawlib/v_graphic_build.h"

#include <gtest/gtest.h>

#include <vector>

namespace reference_graphics {

// In the library's own format: a red square framed in black, a green triangle and a blue disc
// over them, 200 by 120, each a closed shape ("coloured_graphic", placed 150 by 90 at (80, 50)).
inline std::vector<UInt8> ColouredGraphic() {
    using namespace placed_drawings;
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

// In the second vector format, unmeasured and unscanned so that the first drawing completes the
// header: a red box, a blue open polygon framed along two sides and a green packed curve, in
// the "Color" set ("psd_graphic", placed 150 by 90 at (80, 50)).
inline psd_test::Bytes PsdShapes() {
    using namespace psd_test;
    return PsdGraphicBuilder(0, 0, 0, 0, 0)
        .FillColor(230, 20, 20)
        .Box(0x01, 10, 10, 70, 60)
        .FillColor(30, 60, 220)
        .FrameColor(0, 0, 0)
        .FrameWidth(33)
        .Polygon(0x01, {MarkedStep(90, 10), RelativeStep(-60, 0), RelativeStep(30, -80)}, 1)
        .FillColor(20, 170, 40)
        .PackedPolygon(0x01,
                       "B\x01"
                       "C",
                       {MarkedStep(20, 70), RelativeStep(-20, -25), RelativeStep(-20, 0),
                        RelativeStep(-20, 25)})
        .Graphic();
}

// In the library's own format, twice as wide as high: a house of a box under a triangle roof
// ("symbol_layers" as a symbol's letter).
inline std::vector<UInt8> House() {
    using namespace vex_graphics;
    return GraphicWriter(200, 100, {"Plain"})
        .Item(1, 0, {0}, Box(0x2000, 0x8000, 0xE000, 0xFFFF))
        .Item(1, 0, {0}, vex_graphics::Polygon({{0, 0x8000}, {0x8000, 0}, {0xFFFF, 0x8000}}))
        .Bytes();
}

} // namespace reference_graphics
