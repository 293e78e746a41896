// The graphic font's foundry on a small font written here in its big-endian layout: 81
// characters, where 0 is a space without ink, 80 (the lower-case p) reaches below the base line
// and every other code shares one box.

#include "Drawlib/v_graphic_font.h"

#include "Drawlib/d_outline.h"
#include "Drawlib/d_path.h"
#include "Platform/Core/BigEndian.h"

#include "DrawlibTestSupport.h"
#include "VexGraphicTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr UInt16 kCharacterCount = 81;
constexpr UInt16 kSpace = 0, kBox = 1, kDescender = 80;

// A character record: its width, bottom and top bytes, then its stored path.
struct Glyph {
    UInt8 width, bottom, top;
    std::vector<vex_graphics::Point> points;
    std::vector<UInt8> commands;
};

void AppendGlyph(std::vector<UInt8>& out, const Glyph& g) {
    out.insert(out.end(), {g.width, g.bottom, g.top});
    const std::vector<UInt8> path = vex_graphics::Path(g.points, g.commands);
    out.insert(out.end(), path.begin(), path.end());
}

const Glyph kSpaceGlyph = {0x30, 0xC0, 0x40, {}, {0x80}};
const Glyph kBoxGlyph = {0x80,
                         0xC0,
                         0x40,
                         {{0x1230, 0x4000}, {0x8000, 0x4000}, {0x8000, 0xC000}, {0x1230, 0xC000}},
                         {kPathLastCommand | kPathMoveTo | kPathLines | 3}};
const Glyph kDescenderGlyph = {0x70, 0xE8, 0x50, {{0, 0x5000}, {0x7000, 0xE800}}, {0xE1}};

// The font's bytes; the offsets of the space, the box and the p in the record area.
struct WrittenFont {
    std::vector<UInt8> bytes;
    UInt32 boxRecord = 0; // from the start of the font
};

WrittenFont WriteFont() {
    std::vector<UInt8> records;
    AppendGlyph(records, kSpaceGlyph);
    const UInt16 box = UInt16(records.size());
    AppendGlyph(records, kBoxGlyph);
    const UInt16 descender = UInt16(records.size());
    AppendGlyph(records, kDescenderGlyph);

    WrittenFont font;
    std::vector<UInt8>& out = font.bytes;
    for (UInt16 word :
         {UInt16(0x0900), UInt16(0x1000), UInt16(0x6000), UInt16(0xB000), kCharacterCount})
        AppendBE16(out, word);
    for (UInt16 c = 0; c < kCharacterCount; ++c)
        AppendBE16(out, c == kSpace ? 0 : c == kDescender ? descender : box);
    AppendBE16(out, 0xDEAD); // not read
    font.boxRecord = UInt32(out.size()) + box;
    out.insert(out.end(), records.begin(), records.end());
    return font;
}

// The font's bytes in a block of exactly their length, so that a read past them is caught.
class GraphicFontTest : public DrawlibTest {
protected:
    void Use(const std::vector<UInt8>& bytes, size_t length) {
        mBytes = std::make_unique<UInt8[]>(length);
        std::copy(bytes.begin(), bytes.begin() + ptrdiff_t(length), mBytes.get());
        mFont = {mBytes.get(), UInt32(length)};
    }
    void SetUp() override {
        DrawlibTest::SetUp();
        mWritten = WriteFont();
        Use(mWritten.bytes, mWritten.bytes.size());
    }

    UInt16 Ask(FoundryCommand command, void* answer, UInt16 character = kBox) {
        return VexFoundryFunction(command, answer, reinterpret_cast<UInt8*>(&mFont), character, 0,
                                  0);
    }

    WrittenFont mWritten;
    std::unique_ptr<UInt8[]> mBytes;
    GraphicFont mFont{};
    Outline mOutline{};
};

TEST_F(GraphicFontTest, OpeningGivesTheHeaderLinesThePsBottomAndTheSpaceWidth) {
    FoundryFontMetrics m{};
    ASSERT_EQ(Ask(kFoundryOpen, &m), 0);
    EXPECT_EQ(m.ascentLine, 0x1000);
    EXPECT_EQ(m.xHeightLine, 0x6000);
    EXPECT_EQ(m.baseLine, 0xB000);
    EXPECT_EQ(m.descentLine, 0xE800);
    EXPECT_EQ(m.spaceWidth, 0x3001);
    EXPECT_EQ(m.hasCharMetrics, 1);
    EXPECT_EQ(m.hasCharMetricsLow, 0);
    EXPECT_EQ(Ask(kFoundryClose, nullptr), 0);
}

TEST_F(GraphicFontTest, CharacterMetricsAreTheRecordsBytesInFractionsOfTheHeight) {
    FoundryCharMetrics m{};
    ASSERT_EQ(Ask(kFoundryMetrics, &m, kDescender), 0);
    EXPECT_EQ(m.width, 0x7000);
    EXPECT_EQ(m.top, 0x5000);
    EXPECT_EQ(m.bottom, 0xE800);
    // A code past the font's characters is the space.
    ASSERT_EQ(Ask(kFoundryMetrics, &m, kCharacterCount), 0);
    EXPECT_EQ(m.width, 0x3000);
    EXPECT_EQ(m.top, 0x4000);
    EXPECT_EQ(m.bottom, 0xC000);
}

TEST_F(GraphicFontTest, ACharacterIsVisibleByItsPointCount) {
    SInt32 visible = -1;
    ASSERT_EQ(Ask(kFoundryVisible, &visible, kBox), 0);
    EXPECT_EQ(visible, 4);
    ASSERT_EQ(Ask(kFoundryVisible, &visible, kSpace), 0);
    EXPECT_EQ(visible, 0);
}

TEST_F(GraphicFontTest, BuildsTheCharactersPathIntoAFreshOutline) {
    for (FoundryCommand command : {kFoundryBuildPath, kFoundryBuildPolylist}) {
        mOutline.vertexCount = 7; // left from an earlier letter
        mOutline.commandCount = 3;
        ASSERT_EQ(Ask(command, &mOutline, kBox), 0);
        EXPECT_EQ(mOutline.orientation, 1);
        ASSERT_EQ(mOutline.vertexCount, 4);
        EXPECT_EQ(mOutline.contourCount, 1);
        ASSERT_EQ(mOutline.commandCount, 1);
        EXPECT_EQ(mOutline.commands[0], kPathLastCommand | kPathMoveTo | kPathLines | 3);
        // 12-bit points come back in the middle of their 16-bit cells.
        EXPECT_EQ(mOutline.xs[0], 0x1238);
        EXPECT_EQ(mOutline.ys[0], 0x4008);
        EXPECT_EQ(mOutline.xs[2], 0x8008);
        EXPECT_EQ(mOutline.ys[2], 0xC008);
    }
    ASSERT_EQ(Ask(kFoundryBuildPath, &mOutline, kSpace), 0);
    EXPECT_EQ(mOutline.vertexCount, 0);
}

TEST_F(GraphicFontTest, CommandsItDoesNotServeGiveSixteen) {
    SInt32 answer = 0;
    for (FoundryCommand command : {kFoundryIsSpace, kFoundryIsReturn, kFoundryHalfKerns,
                                   kFoundryCompare, FoundryCommand(10)})
        EXPECT_EQ(Ask(command, &answer), kFoundryNotServed) << command;
}

TEST_F(GraphicFontTest, AnotherMagicIsNotAGraphicFont) {
    mBytes[1] = 0x01;
    FoundryFontMetrics m{};
    EXPECT_EQ(Ask(kFoundryOpen, &m), kGraphicFontDamaged);
    EXPECT_EQ(Ask(kFoundryClose, nullptr), kGraphicFontDamaged);
    EXPECT_EQ(Ask(kFoundryBuildPath, &mOutline), kGraphicFontDamaged);
    EXPECT_EQ(VexFoundryFunction(kFoundryOpen, &m, nullptr, 0, 0, 0), kGraphicFontDamaged);
}

// Cut anywhere before the box's path ends, the font answers 7 for the box, or the path
// builder's 8 once only command bytes are missing; it never reads past its bytes.
TEST_F(GraphicFontTest, ACutFontIsDamagedWhereverItEnds) {
    const UInt32 pathEnd = mWritten.boxRecord + 3 + 2 + 12 + 1;
    const UInt32 commandsStart = pathEnd - 1;
    for (UInt32 length = 0; length < pathEnd; ++length) {
        Use(mWritten.bytes, length);
        FoundryCharMetrics metrics{};
        SInt32 visible = 0;
        const UInt16 metricsResult = Ask(kFoundryMetrics, &metrics);
        const UInt16 visibleResult = Ask(kFoundryVisible, &visible);
        const UInt16 buildResult = Ask(kFoundryBuildPath, &mOutline);
        if (length < mWritten.boxRecord + 3)
            EXPECT_EQ(metricsResult, kGraphicFontDamaged) << length;
        else
            EXPECT_EQ(metricsResult, 0) << length;
        if (length < commandsStart) {
            EXPECT_EQ(visibleResult, kGraphicFontDamaged) << length;
            EXPECT_EQ(buildResult, kGraphicFontDamaged) << length;
        } else {
            EXPECT_EQ(visibleResult, 0) << length;
            EXPECT_EQ(buildResult, kPathMalformed) << length;
        }
    }
}

// A character offset past the font's bytes, or a count whose offset table does not fit.
TEST_F(GraphicFontTest, OffsetsAndCountsPastTheBytesAreDamage) {
    std::vector<UInt8> bytes = mWritten.bytes;
    WriteBE16(bytes.data() + 10 + 2 * kBox, 0xFFF0);
    Use(bytes, bytes.size());
    FoundryCharMetrics metrics{};
    EXPECT_EQ(Ask(kFoundryMetrics, &metrics), kGraphicFontDamaged);
    EXPECT_EQ(Ask(kFoundryMetrics, &metrics, kSpace), 0);

    bytes = mWritten.bytes;
    WriteBE16(bytes.data() + 8, 0xFFFF);
    Use(bytes, bytes.size());
    EXPECT_EQ(Ask(kFoundryMetrics, &metrics), kGraphicFontDamaged);

    bytes = mWritten.bytes;
    WriteBE16(bytes.data() + 8, 0); // no characters, not even the space
    Use(bytes, bytes.size());
    EXPECT_EQ(Ask(kFoundryMetrics, &metrics), kGraphicFontDamaged);
    FoundryFontMetrics fontMetrics{};
    EXPECT_EQ(Ask(kFoundryOpen, &fontMetrics), kGraphicFontDamaged);
}

} // namespace
