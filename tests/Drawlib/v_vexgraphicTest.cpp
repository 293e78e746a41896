#include "Drawlib/v_vexgraphic.h"

#include "Drawlib/VexGraphicTestSupport.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_path.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_typefunctions.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vex_graphics;

std::vector<UInt8> HandWrittenByTheWriter() {
    return GraphicWriter(200, 100, {"Red", "Blue"})
        .Item(3, 4, {0x40, 0x11, 0x50, 0x11}, Box(0x1230, 0x2340, 0xF000, 0xE000))
        .Bytes();
}

// The bytes in a block of exactly their size, so that a read past them is caught.
class ExactBytes {
public:
    explicit ExactBytes(const std::vector<UInt8>& bytes)
        : size_(UInt32(bytes.size())), data_(new UInt8[bytes.size() ? bytes.size() : 1]) {
        std::copy(bytes.begin(), bytes.end(), data_.get());
    }
    const UInt8* data() const { return data_.get(); }
    UInt32 size() const { return size_; }

private:
    UInt32 size_;
    std::unique_ptr<UInt8[]> data_;
};

UInt16 Header(GraphicData* data, const ExactBytes& g, SInt16 colorSet, int scan = 0) {
    return VexStudioFunction(data, nullptr, nullptr, g.data(), g.size(), colorSet, scan);
}

// Reads every item for the set into a fresh outline each; the first failing code, else 0.
UInt16 ReadItems(const ExactBytes& g, SInt16 colorSet, std::vector<GraphicItemData>* items,
                 Outline* outline) {
    GraphicData data;
    if (UInt16 err = Header(&data, g, -1)) return err;
    GraphicItemData item{};
    for (SInt16 n = data.itemCount; n > 0; --n) {
        if (UInt16 err =
                VexStudioFunction(nullptr, &item, outline, g.data(), g.size(), colorSet, 0))
            return err;
        items->push_back(item);
    }
    return 0;
}

TEST(VexGraphicWriter, WritesTheFormatAsStored) {
    EXPECT_EQ(HandWrittenByTheWriter(), kHandWrittenTwoSets);
}

TEST(VexGraphicHeader, GivesSizesCountsAndTheNameOfTheSet) {
    ExactBytes g(kHandWrittenTwoSets);
    GraphicData data;
    ASSERT_EQ(Header(&data, g, 1), 0);
    EXPECT_EQ(data.width, 200);
    EXPECT_EQ(data.height, 100);
    EXPECT_EQ(data.itemCount, 1);
    EXPECT_EQ(data.colorSetCount, 2);
    EXPECT_EQ(data.secondCount, 2);
    EXPECT_STREQ(data.colorSetName, "Blue");
    EXPECT_EQ(data.colorUse, 0u); // no scan asked for

    ASSERT_EQ(Header(&data, g, -1), 0);
    EXPECT_STREQ(data.colorSetName, ""); // the header only
    EXPECT_EQ(Header(&data, g, 2), 18);
    EXPECT_EQ(data.width, 200);
}

TEST(VexGraphicHeader, CutsALongNameTo63Characters) {
    const std::string longName(70, 'n');
    ExactBytes g(
        GraphicWriter(10, 10, {"a", longName}).Item(1, 0, {5, 6}, Box(0, 0, 9, 9)).Bytes());
    GraphicData data;
    ASSERT_EQ(Header(&data, g, 1), 0);
    EXPECT_EQ(std::string(data.colorSetName), longName.substr(0, 63));
}

TEST(VexGraphicHeader, AFormatWordOtherThanZeroRefusesEveryRequest) {
    ExactBytes g(GraphicWriter(10, 10, {"a"}).Format(1).Item(1, 0, {5}, Box(0, 0, 9, 9)).Bytes());
    GraphicData data;
    EXPECT_EQ(Header(&data, g, -1), 7);
    EXPECT_EQ(Header(&data, g, 0, 1), 7);
    GraphicItemData item{};
    Outline outline;
    EXPECT_EQ(VexStudioFunction(nullptr, &item, &outline, g.data(), g.size(), 0, 0), 7);
    EXPECT_EQ(VexStudioFunction(nullptr, nullptr, &outline, g.data(), g.size(), 0, 0), 7);
}

// The colours of each set, the frame width, and items of every flag combination read in turn.
TEST(VexGraphicItems, AreReadSetBySetWhateverTheirFlags) {
    ExactBytes g(GraphicWriter(100, 100, {"one", "two"})
                     .Entries({0x11223344, 0x55667788})
                     .Item(3, 5, {0x40, 0x11, 0x50, 0x12}, Box(0, 0, 0x8000, 0x8000))
                     .Item(0, 0, {7, 8}, Box(0, 0, 0x4000, 0x4000)) // neither: still a byte a set
                     .Item(1, 0, {9, 10}, Box(0x100, 0x100, 0x4000, 0x4000))
                     .Item(6, 2, {11, 12}, Path({{0, 0}, {0x8000, 0x8000}}, {0xE1}))
                     .Bytes());
    struct Expect {
        UInt16 flags;
        SInt16 frameWidth;
        UInt8 fill, frame;
    };
    const std::vector<std::vector<Expect>> bySet = {
        {{3, 80, 0x40, 0x11}, {0, 0, 7, 7}, {1, 0, 9, 9}, {6, 32, 11, 11}},
        {{3, 80, 0x50, 0x12}, {0, 0, 8, 8}, {1, 0, 10, 10}, {6, 32, 12, 12}},
        // a set beyond the count reads the first
        {{3, 80, 0x40, 0x11}, {0, 0, 7, 7}, {1, 0, 9, 9}, {6, 32, 11, 11}},
    };
    for (SInt16 set = 0; set < 3; ++set) {
        std::vector<GraphicItemData> items;
        Outline outline;
        ASSERT_EQ(ReadItems(g, set, &items, &outline), 0) << set;
        ASSERT_EQ(items.size(), 4u);
        for (size_t i = 0; i < items.size(); ++i) {
            const Expect& e = bySet[size_t(set)][i];
            EXPECT_EQ(items[i].itemFlags, e.flags) << set << " " << i;
            EXPECT_EQ(items[i].frameWidth, e.frameWidth) << set << " " << i;
            EXPECT_EQ(items[i].fillColor, e.fill) << set << " " << i;
            EXPECT_EQ(items[i].frameColor, e.frame) << set << " " << i;
        }
        EXPECT_EQ(items.back().nextItem, g.data() + g.size());
        // The last item's closed bit (4) is handed to its outline of one line.
        EXPECT_EQ(outline.closed, 1);
        EXPECT_EQ(outline.vertexCount, 2);
        EXPECT_EQ(outline.xs[1], 0x8008); // 12 bits widened to the middle of their step
    }
}

TEST(VexGraphicItems, BuildTheirPathsSeparatelyOrAllInOne) {
    ExactBytes g(kHandWrittenTwoSets);
    std::vector<GraphicItemData> items;
    Outline outline;
    ASSERT_EQ(ReadItems(g, 0, &items, &outline), 0);
    EXPECT_EQ(outline.closed, 0); // flags 3, without the closed bit: open
    ASSERT_EQ(outline.vertexCount, 4);
    EXPECT_EQ(outline.xs[0], 0x1238);
    EXPECT_EQ(outline.ys[0], 0x2348);
    EXPECT_EQ(outline.xs[2], 0xF008);
    EXPECT_EQ(outline.ys[2], 0xE008);

    ExactBytes two(GraphicWriter(10, 10, {"a"})
                       .Item(1, 0, {5}, Box(0, 0, 0x4000, 0x4000))
                       .Item(1, 0, {6}, Box(0x8000, 0x8000, 0xC000, 0xC000))
                       .Bytes());
    ASSERT_EQ(VexStudioFunction(nullptr, nullptr, &outline, two.data(), two.size(), 0, 0), 0);
    EXPECT_EQ(outline.vertexCount, 8);
    EXPECT_EQ(outline.contourCount, 2);
    EXPECT_EQ(outline.commands[outline.commandCount - 1] & kPathLastCommand, kPathLastCommand);
    // Without an outline nothing is built.
    EXPECT_EQ(VexStudioFunction(nullptr, nullptr, nullptr, two.data(), two.size(), 0, 0), 0);
}

// The scan sets the class bit of each colour drawn: fills of filled items, frames of framed ones.
TEST(VexGraphicScan, SetsTheColourClassOfEachDrawnColour) {
    struct Case {
        UInt8 flags;
        std::vector<UInt8> colors; // of the one set
        UInt32 use;
    };
    const UInt32 mono40 = 1u << MonochromizeVexcolor(40);
    const std::vector<Case> cases = {
        {1, {5}, 1u << 5},  {2, {5}, 1u << 5},   {3, {5, 17}, (1u << 5) | (1u << 17)},
        {0, {5}, 0},        {1, {18}, 1u << 1},  {1, {19}, 1u << 1},
        {1, {20}, 1u << 2}, {1, {34}, 1u << 16}, {1, {40}, mono40 | 0x40000},
        {1, {0}, 1u},       {2, {0}, 1u},
    };
    for (const Case& c : cases) {
        ExactBytes g(
            GraphicWriter(10, 10, {"a"}).Item(c.flags, 1, c.colors, Box(0, 0, 9, 9)).Bytes());
        GraphicData data;
        ASSERT_EQ(Header(&data, g, 0, 1), 0);
        EXPECT_EQ(data.colorUse, c.use) << int(c.flags) << " " << int(c.colors[0]);
    }
}

// Every cut of a good graphic, and every damaged count, length and offset, gives an error and
// reads nothing past the data.
TEST(DamagedVexGraphics, GiveAnErrorAndReadNothingPastTheirData) {
    const std::vector<UInt8> good =
        GraphicWriter(100, 50, {"one", "two"})
            .Item(3, 5, {0x40, 0x11, 0x50, 0x12}, Box(0, 0, 0x8000, 0x8000))
            .Item(1, 0, {9, 10}, Box(0x100, 0x100, 0x4000, 0x4000))
            .Bytes();
    for (size_t n = 0; n < good.size(); ++n) {
        ExactBytes g(std::vector<UInt8>(good.begin(), good.begin() + long(n)));
        GraphicData data;
        std::vector<GraphicItemData> items;
        Outline outline;
        EXPECT_EQ(Header(&data, g, 1, 1), 7) << n;
        EXPECT_EQ(ReadItems(g, 0, &items, &outline), 7) << n;
    }

    struct Damage {
        const char* what;
        size_t offset;
        std::vector<UInt8> bytes;
    };
    const std::vector<Damage> damages = {
        {"entries past the data", 12, {0x40, 0x00}},
        {"names past the data", 10, {0xFF, 0xF0}},
        {"more items than stored", 6, {0x00, 0x03}},
        {"a path length past the data", 29, {0x7F, 0xFF}},
        {"a point count past the path", 31, {0x02, 0x00}},
        {"a point count past a short path", 29, {0x00, 0x01}},
    };
    for (const Damage& d : damages) {
        std::vector<UInt8> bytes = good;
        std::copy(d.bytes.begin(), d.bytes.end(), bytes.begin() + long(d.offset));
        ExactBytes g(bytes);
        GraphicData data;
        Outline outline;
        std::vector<GraphicItemData> items;
        UInt16 code = Header(&data, g, 0, 1);
        if (code == 0) code = ReadItems(g, 0, &items, &outline);
        EXPECT_EQ(code, 7) << d.what;
        // Read without paths, as the scan and the skipped items are, the item is refused too.
        items.clear();
        EXPECT_EQ(ReadItems(g, 0, &items, nullptr), 7) << d.what;
    }

    // A name area without the set's terminator.
    ExactBytes unterminated({0, 0, 0, 10, 0, 10, 0, 0, 2, 2, 0, 3, 0, 0, 'a', 'b', 'c'});
    GraphicData data;
    EXPECT_EQ(Header(&data, unterminated, 1), 7);
    EXPECT_EQ(Header(&data, unterminated, 0), 0);
    EXPECT_STREQ(data.colorSetName, "abc");
}

// GetGraphicData hands each format to its reader, with the handle's length.
TEST(GraphicDataOfAnyFormat, ReadsTheOwnFormatAndLeavesBitmapsToTheirReader) {
    const std::vector<UInt8> bytes = kHandWrittenTwoSets;
    Handle h = NewHandle(Size(bytes.size()));
    ASSERT_NE(h, nullptr);
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h));
    GraphicData data;
    EXPECT_EQ(GetGraphicData(nullptr, &data, h, 3, 1, 1), 0);
    EXPECT_STREQ(data.colorSetName, "Blue");
    EXPECT_EQ(data.colorUse,
              (1u << GraphicColorClass(UInt8(MonochromizeVexcolor(0x50)))) | (1u << 17) | 0x40000);
    for (UInt16 bitmap : {200, 226, 240, 252}) {
        EXPECT_EQ(GetGraphicData(nullptr, &data, h, bitmap, 0, 0), 7) << bitmap;
        EXPECT_EQ(theResult, 7);
    }
    installedBitmapGraphicData = [](ImportBitmap*, GraphicData* d, const void*, UInt32 size,
                                    UInt16 format, SInt16, UInt8) -> UInt16 {
        d->width = UInt16(size);
        return format == 200 ? 0 : 3;
    };
    EXPECT_EQ(GetGraphicData(nullptr, &data, h, 200, 0, 0), 0);
    EXPECT_EQ(data.width, bytes.size());
    EXPECT_EQ(GetGraphicData(nullptr, &data, h, 230, 0, 0), 3);
    installedBitmapGraphicData = nullptr;
    // The second format goes to its own reader, which is not installed here.
    EXPECT_EQ(GetGraphicData(nullptr, &data, h, 215, 0, 0), 7);
    // Colour classes 2 to 16 make a coloured graphic.
    const UInt16 fillClass = GraphicColorClass(UInt8(MonochromizeVexcolor(0x40)));
    EXPECT_EQ(GetGraphicClass(h, 3), fillClass >= 2 && fillClass <= 16 ? 41 : 42);
    DisposeHandle(h);
}

} // namespace
