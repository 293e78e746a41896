/*
 * Builds graphics into a byte block through the library's calls and checks the bytes, either
 * against those of GraphicWriter or by reading them back. A build has a fixed order: open the
 * graphic, then open, draw and close each item, and at last close the graphic, which returns its
 * length. One build at a time is kept in shared state, and buildGraphicOffset is 0 when there is
 * none.
 */
#include "Drawlib/v_graphic_build.h"

#include "Drawlib/ColoringTestSupport.h"
#include "Drawlib/VexGraphicTestSupport.h"
#include "Drawlib/d_outline.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_vexgraphic.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using namespace vex_graphics;

class GraphicBuilder : public DrawlibTest {
protected:
    void TearDown() override { ResetDrawlibState(); }

    // A graphic 256 by 128 of two sets, so that a point (x, y) is stored as (x * 256, y * 512).
    UInt16 Open(UInt16 blockSize = 512) {
        // The builder writes straight into this storage, so it must stay in place until the close.
        // The 0xEE filling shows up any byte that was counted but not written.
        block.assign(blockSize, 0xEE);
        const GraphicRgbFormat entry = {0x12, 0x34, 0x56, 0};
        return GraphicOpen(block.data(), blockSize, 1, &entry, 2, "Red\0Blue", 0, 0, 256, 128);
    }
    std::vector<UInt8> Closed() {
        const UInt16 length = GraphicClose(0, 0);
        return std::vector<UInt8>(block.begin(), block.begin() + length);
    }

    std::vector<UInt8> block;
};

const APoint kSquare[] = {{16, 16}, {240, 16}, {240, 112}, {16, 112}};

TEST_F(GraphicBuilder, WritesItemByItemWhatTheFormatStores) {
    ASSERT_EQ(Open(), 0);
    // Two bytes for each set, fill then frame: 0x40 and 0x11 for the first, 0x50 and 0x12 for the
    // second.
    const UInt8 both[] = {0x40, 0x11, 0x50, 0x12};
    ASSERT_EQ(GraphicItemOpen(), 0);
    ASSERT_EQ(GraphicPolygon(kSquare, 4, 0), 0);
    // The frame width is stored in 4096ths of the extent width: 1 x 4096 / 256 = 16, and the 2 of
    // the next item gives 32.
    ASSERT_EQ(GraphicItemClose(3, 1, both), 0);
    ASSERT_EQ(GraphicItemOpen(), 0);
    ASSERT_EQ(GraphicMoveTo(0, 0), 0);
    // The last y is 128 x 512 = 65536, one more than a word holds, and is stored as 0xFFFF.
    ASSERT_EQ(GraphicCurveTo(64, 0, 128, 64, 128, 128), 0);
    ASSERT_EQ(GraphicItemClose(2, 2, both), 0); // framed: the frame bytes only
    ASSERT_EQ(GraphicItemOpen(), 0);
    ASSERT_EQ(GraphicPolygon(kSquare, 3, 0), 0);
    ASSERT_EQ(GraphicItemClose(1, 0, both), 0); // filled: the fill bytes only

    const std::vector<UInt8> expected =
        GraphicWriter(256, 128, {"Red", "Blue"})
            .Entries({0x12345600})
            .Item(3, 16, {0x40, 0x11, 0x50, 0x12}, Box(0x1000, 0x2000, 0xF000, 0xE000))
            .Item(2, 32, {0x11, 0x12},
                  Path({{0, 0}, {0x4000, 0}, {0x8000, 0x8000}, {0x8000, 0xFFFF}}, {0xC1}))
            .Item(1, 0, {0x40, 0x50},
                  Polygon({{0x1000, 0x2000}, {0xF000, 0x2000}, {0xF000, 0xE000}}))
            .Bytes();
    EXPECT_EQ(Closed(), expected);
    EXPECT_EQ(buildGraphicOffset, 0);
}

TEST_F(GraphicBuilder, LeavesOutItemsWithNothingToDrawAndReadsBack) {
    ASSERT_EQ(Open(), 0);
    const UInt8 colours[] = {5, 6, 7, 8};
    GraphicItemOpen();
    GraphicPolygon(kSquare, 4, 0);
    EXPECT_EQ(GraphicItemClose(0, 0, colours), 0); // neither filled nor framed
    GraphicItemOpen();
    GraphicMoveTo(10, 10);
    EXPECT_EQ(GraphicItemClose(1, 0, colours), 0); // one point
    GraphicItemOpen();
    GraphicPolygon(kSquare, 4, 0);
    EXPECT_EQ(GraphicItemClose(1, 0, colours), 0);
    const std::vector<UInt8> bytes = Closed();

    GraphicData data;
    ASSERT_EQ(VexStudioFunction(&data, nullptr, nullptr, bytes.data(), UInt32(bytes.size()), 1, 1),
              0);
    EXPECT_EQ(data.itemCount, 1);
    EXPECT_STREQ(data.colorSetName, "Blue");
    // Set 1 has fill 7 and frame 8; the item is only filled, so just bit 7 is set.
    EXPECT_EQ(data.colorUse, 1u << 7);
    GraphicItemData item{};
    Outline outline;
    ASSERT_EQ(VexStudioFunction(nullptr, &item, &outline, bytes.data(), UInt32(bytes.size()), 1, 0),
              0);
    EXPECT_EQ(item.fillColor, 7);
    EXPECT_EQ(outline.vertexCount, 4);
    EXPECT_EQ(item.nextItem, bytes.data() + bytes.size());
}

TEST_F(GraphicBuilder, TakesTheLargestExtentsAndTheCloseSizesWhereNoneWereGiven) {
    block.assign(64, 0);
    ASSERT_EQ(GraphicOpen(block.data(), 64, 0, nullptr, 0, "", 0, 0, 0, 0), 0);
    // Extents count by size without sign and the larger stays: -300 gives 300, and 200 does not
    // lower it. The height is still 0, so the 60 of the close is taken, while its 50 is not.
    EXPECT_EQ(GraphicSetExtents(-300, 0), 0);
    EXPECT_EQ(GraphicSetExtents(200, 0), 0);
    EXPECT_EQ(GraphicClose(50, 60), kVexHeaderSize);
    EXPECT_EQ(ReadBE16(block.data()), 0);
    EXPECT_EQ(ReadBE16(block.data() + 2), 300);
    EXPECT_EQ(ReadBE16(block.data() + 4), 60);
}

TEST_F(GraphicBuilder, StoresNoFrameWidthWithoutAnExtentWidth) {
    block.assign(128, 0);
    ASSERT_EQ(GraphicOpen(block.data(), 128, 0, nullptr, 1, "a", 0, 0, 0, 100), 0);
    const UInt8 colours[] = {5, 6};
    GraphicItemOpen();
    GraphicPolygon(kSquare, 4, 0);
    // A width is stored relative to the extent width, which is 0 here; the 8 becomes 0 instead of
    // a division by zero, and the colour is kept.
    ASSERT_EQ(GraphicItemClose(2, 8, colours), 0);
    const UInt16 length = GraphicClose(10, 10);
    GraphicItemData item{};
    ASSERT_EQ(GetVexItemData(&item, nullptr, block.data(), length, 0), 0);
    EXPECT_EQ(item.frameWidth, 0);
    EXPECT_EQ(item.frameColor, 6);
}

TEST_F(GraphicBuilder, RefusesWhatItCannotBuild) {
    block.assign(64, 0);
    std::vector<GraphicRgbFormat> entries(257);
    EXPECT_EQ(GraphicOpen(block.data(), 64, 257, entries.data(), 0, "", 0, 0, 10, 10), 6);
    EXPECT_EQ(GraphicOpen(block.data(), 64, 0, nullptr, 256, "", 0, 0, 10, 10), 6);
    EXPECT_EQ(GraphicOpen(block.data(), 20, 2, entries.data(), 0, "", 0, 0, 10, 10), 13);
    // Nothing is being built.
    const UInt8 colours[] = {1, 1};
    EXPECT_EQ(GraphicItemOpen(), 7);
    EXPECT_EQ(GraphicLineTo(1, 1), 7);
    EXPECT_EQ(GraphicPolygon(kSquare, 4, 0), 7);
    EXPECT_EQ(GraphicItemClose(1, 0, colours), 7);
    EXPECT_EQ(GraphicClose(1, 1), 0);
    // One graphic at a time, and none while a message is open.
    ASSERT_EQ(Open(), 0);
    EXPECT_EQ(Open(), 15);
    GraphicClose(0, 0);
    fontStretchY = 1024;
    EXPECT_EQ(Open(), 15);
    fontStretchY = 0;
}

TEST_F(GraphicBuilder, EndsTheBuildWhenTheBlockIsFull) {
    // Room for the header and names and one square item of two sets, not a second.
    const UInt16 oneItem = 1 + 2 + 2 + 2 + 12 + 1;
    // 4 bytes for the colour entry and 9 for the two names with their zeros; the 5 left over
    // cannot take a second item of 20.
    ASSERT_EQ(Open(UInt16(kVexHeaderSize + 4 + 9 + oneItem + 5)), 0);
    const UInt8 colours[] = {5, 6, 7, 8};
    GraphicItemOpen();
    GraphicPolygon(kSquare, 4, 0);
    ASSERT_EQ(GraphicItemClose(1, 0, colours), 0);
    GraphicItemOpen();
    GraphicPolygon(kSquare, 4, 0);
    EXPECT_EQ(GraphicItemClose(1, 0, colours), 6);
    // The failure gives up the whole graphic, the finished first item included.
    EXPECT_EQ(buildGraphicOffset, 0);
    EXPECT_EQ(GraphicClose(0, 0), 0);
}

class ColorrefGraphicBuilder : public ColoringTest {};

TEST_F(ColorrefGraphicBuilder, TurnsColourReferencesIntoPaletteColours) {
    std::vector<UInt8> block(256, 0);
    ASSERT_EQ(GraphicOpen(block.data(), 256, 0, nullptr, 3, "a\0b\0c", 0, 0, 100, 100), 0);
    const RGBColor c = GetDrawLibColor(40);
    // A reference has red in the low byte, then green and blue; the palette keeps 16 bits a
    // channel, so the high byte is used.
    const UInt32 rgb = UInt32(c.red >> 8) | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8) << 16;
    // Taken in pairs, fill then frame: set 0 gets 0 and palette number 3, set 1 number 16 and the
    // RGB value, set 2 number 0xF0 and nothing.
    const UInt32 references[] = {0, 0x01000003, 0x01000010, rgb, 0x010000F0};
    GraphicItemOpen();
    GraphicPolygon(kSquare, 4, 0);
    ASSERT_EQ(ColorrefGraphicItemClose(3, 0, references, 5), 0);
    const UInt16 length = GraphicClose(0, 0);
    GraphicItemData item{};
    UInt8 fills[3], frames[3];
    for (UInt16 set = 0; set < 3; ++set) {
        // A null nextItem makes the reader start at the first item again; left as it was, it would
        // point past the only item.
        item.nextItem = nullptr;
        ASSERT_EQ(GetVexItemData(&item, nullptr, block.data(), length, set), 0);
        fills[set] = item.fillColor;
        frames[set] = item.frameColor;
    }
    EXPECT_EQ(fills[0], 0);
    EXPECT_EQ(frames[0], 0xCF);   // palette number 3
    EXPECT_EQ(fills[1], 16 + 19); // palette numbers above 15
    const RGBColor matched = GetDrawLibColor(frames[1]);
    EXPECT_EQ(matched.red >> 8, c.red >> 8); // the palette colour of the RGB value
    EXPECT_EQ(matched.green >> 8, c.green >> 8);
    EXPECT_EQ(matched.blue >> 8, c.blue >> 8);
    EXPECT_EQ(fills[2], 0);  // a number past the palette has no colour
    EXPECT_EQ(frames[2], 0); // and sets past the references none
}

} // namespace
