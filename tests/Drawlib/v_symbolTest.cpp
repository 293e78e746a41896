// Symbols and plain shapes as one-letter messages: the message form, the special fill drawn as
// the background alone, the symbol foundry's answers at the symbol's aspect, and drawing
// through a recording device.

#include "Drawlib/v_symbol.h"

#include "Drawlib/MessageDrawTestSupport.h"
#include "Drawlib/VexGraphicTestSupport.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_graphic.h"
#include "Drawlib/v_modifiers.h"
#include "Drawlib/v_symbol_foundry.h"
#include "Drawlib/v_vexgraphic.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace MessageTest;

namespace {

// The first two entries colour the background, the next two the letter's face and outline. Two
// zeros in front mean that there is no background, so 11 and 12 are the first visible colours and
// turn up as "11/12" in a recorded path. Entries past the listed ones are zero.
constexpr UInt32 kNoBackground[23] = {0, 0, 11, 12, 13, 14};
constexpr UInt32 kFilledBackground[23] = {21, 0, 11, 12, 13, 14};

// Graphic data stays null from the empty initialiser, and that is what makes this a plain shape
// and not a symbol with a graphic. With one effect colour, no modifiers and no background colours,
// it also meets every condition of a special fill; tests change one field to leave that state.
Typesymbol PlainShape(UInt16 width = 200, UInt16 height = 80) {
    Typesymbol s{};
    s.placement = MakeFrame(width, height, 200, 50);
    s.effect.effectCount = 1;
    s.colorTable = kNoBackground;
    s.alignment = 0x11;
    s.abortFunction = &DrawAbortFunction;
    // A drawing that succeeds sets this to 0 and one that fails leaves it, so starting at -1 lets
    // the tests tell the two apart.
    s.doLevel = -1;
    return s;
}

// A stand-in for a graphic's reader: it notes how it was called, gives a header of the size
// below and builds a triangle.
struct StudioCall {
    bool header = false;
    Outline* outline = nullptr;
    const void* graphic = nullptr;
    UInt32 size = 0;
    // A header read passes -1 here, so the default must be some other value. NotingStudio fills
    // the struct by position in braces, so the order of these fields has to match the order of its
    // list.
    SInt16 colorSet = 99;
};
// The studio function is a plain function pointer and can't reach the fixture, so its notes and
// its settings are globals. SymbolTest::TearDown empties the notes and resets the result for the
// next test.
std::vector<StudioCall> studioCalls;
UInt16 graphicWidth = 300, graphicHeight = 100, studioResult = 0;

UInt16 NotingStudio(GraphicData* data, GraphicItemData*, Outline* outline, const void* graphic,
                    UInt32 size, SInt16 colorSet, int) {
    // Noted before the result is looked at, so a call that is made to fail is counted too. A
    // failing call writes neither header nor outline.
    studioCalls.push_back({data != nullptr, outline, graphic, size, colorSet});
    if (studioResult != 0) return studioResult;
    // Header and paths are asked for separately: a null outline asks for the size alone, null data
    // for the paths alone.
    if (data != nullptr) {
        data->width = graphicWidth;
        data->height = graphicHeight;
    }
    if (outline != nullptr) {
        BuildPathStart(outline);
        // The tip is at the top centre and the base runs along the bottom, over the full 16-bit
        // square. The points ignore the 300 by 100 of the header, so any flattening seen later was
        // done by the symbol foundry.
        const UInt16 xs[3] = {0x8000, 0xFFFF, 0}, ys[3] = {0, 0xFFFF, 0xFFFF};
        std::memcpy(outline->xs, xs, sizeof xs);
        std::memcpy(outline->ys, ys, sizeof ys);
        outline->vertexCount = 3;
        outline->contourCount = 1;
        // One command describes the whole contour: the move takes the first of the three points
        // and the count of 2 covers the lines to the other two.
        outline->commands[0] = kPathLastCommand | kPathMoveTo | kPathLines | 2;
        outline->commandCount = 1;
    }
    return 0;
}

class SymbolTest : public MessageDraw {
protected:
    void TearDown() override {
        studioCalls.clear();
        studioResult = 0;
        MessageDraw::TearDown();
    }
    // The six bytes are never parsed, because NotingStudio only notes their address and length.
    // They serve to check that both arrive unchanged.
    Typesymbol Symbol() {
        Typesymbol s = PlainShape();
        s.graphicData = mGraphic;
        s.graphicSize = sizeof mGraphic;
        s.studioFunction = &NotingStudio;
        return s;
    }

    Outline mOutline{};
    UInt8 mGraphic[6] = {1, 2, 3, 4, 5, 6};
};

TEST_F(SymbolTest, TheMessageFormIsOneLetterWithTheSymbolsLook) {
    Typesymbol s = Symbol();
    // Setting every bit shows which ones a symbol may hand to its message: of 0xFFFF only 0x863C
    // is left.
    s.modifiers = 0xFFFF;
    s.characterAngle = 0x0400;
    s.outlineDiameter = 300;
    s.effect.effectType = kLayerEffect;
    s.effect.effectFlags = 0x01;
    s.effect.effectCount = 3;
    s.doLevel = 5;
    Typemessage m;
    // With 0 as the last argument the conversion leaves the graphic unread. With 1 it reads the
    // header at once, as the test of the studio function shows.
    ASSERT_EQ(SymbolToTypemessage(&m, &s, 0), 0);
    EXPECT_EQ(m.textLength, 1);
    EXPECT_EQ(m.chart, nullptr);
    EXPECT_EQ(m.pointSize, 0);
    EXPECT_EQ(m.rowScale, 1126);
    EXPECT_EQ(m.gapScale, 0);
    EXPECT_EQ(m.spaceScale, 1024);
    EXPECT_EQ(m.fontStretch, 0);
    EXPECT_EQ(m.modifiers, 0x863C);
    EXPECT_EQ(m.characterAngle, 0x0400);
    EXPECT_EQ(m.outlineDiameter, 300);
    EXPECT_EQ(m.effect.effectFlags, 0x03); // layers of a single letter
    EXPECT_EQ(m.effect.effectCount, 3);
    EXPECT_EQ(m.colorTable, kNoBackground);
    EXPECT_EQ(m.alignment, 0x11);
    EXPECT_EQ(m.doLevel, 5);
    EXPECT_EQ(m.messageFunction, &SymbolMessageFunction);
    EXPECT_TRUE(studioCalls.empty()); // the graphic is read only for drawing

    // The extra 0x02 belongs to the layer effect. Under outlines the symbol's 0x01 comes through
    // as it was.
    s.effect.effectType = kOutlinesEffect;
    SymbolToTypemessage(&m, &s, 0);
    EXPECT_EQ(m.effect.effectFlags, 0x01);
}

struct SpecialFillCase {
    const char* name;
    bool graphic;
    UInt8 effectType;
    UInt16 effectCount, modifiers;
    const UInt32* colours;
    bool special;
};

void PrintTo(const SpecialFillCase& c, std::ostream* os) {
    *os << c.name;
}

class SpecialFill : public SymbolTest, public testing::WithParamInterface<SpecialFillCase> {};

// A special fill needs all of these together: no graphic, the plain effect, a single effect
// colour, no modifier that alters the letter and no background colours. The first row has them
// all, and each later row departs from it in one field, so a failing row names the condition that
// broke.
TEST_P(SpecialFill, OnlyAPlainShapeInOneColourIsDrawnAsItsBackground) {
    const SpecialFillCase& c = GetParam();
    Typesymbol s = c.graphic ? Symbol() : PlainShape();
    s.effect.effectType = c.effectType;
    s.effect.effectCount = c.effectCount;
    s.modifiers = c.modifiers;
    s.colorTable = c.colours;
    s.shape.shapeFlags = 0x0003;
    s.backgroundShape.shapeFlags = 0x0100;
    Typemessage m;
    ASSERT_EQ(SymbolToTypemessage(&m, &s, 0), 0);
    // This global is written in both cases, so a symbol converted after a special fill doesn't
    // inherit its state.
    EXPECT_EQ(symbolIsSpecialFill, c.special ? 0xFFFF : 0);
    // Moving the table on by two puts 11 and 12 where the background's fill and frame are looked
    // up. The background also takes over the symbol's own shape, 0x0003 in place of 0x0100, since
    // it is what gets drawn.
    EXPECT_EQ(m.colorTable, c.special ? c.colours + 2 : c.colours);
    EXPECT_EQ(m.backgroundShape.shapeFlags, c.special ? 0x0003 : 0x0100);
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, SpecialFill,
    testing::Values(
        SpecialFillCase{"plain shape", false, kPlainEffect, 1, 0, kNoBackground, true},
        SpecialFillCase{"outside modifiers kept", false, kPlainEffect, 1, 0x8000, kNoBackground,
                        true},
        SpecialFillCase{"visible background", false, kPlainEffect, 1, 0, kFilledBackground, false},
        SpecialFillCase{"italic", false, kPlainEffect, 1, kModifierItalic, kNoBackground, false},
        SpecialFillCase{"cutout", false, kPlainEffect, 1, kModifierCutout, kNoBackground, false},
        SpecialFillCase{"two colours", false, kPlainEffect, 2, 0, kNoBackground, false},
        SpecialFillCase{"layers", false, kLayerEffect, 1, 0, kNoBackground, false},
        SpecialFillCase{"with a graphic", true, kPlainEffect, 1, 0, kNoBackground, false}),
    DescribedCaseName());

// The letter fills the font's height and keeps the symbol's aspect across its narrower side.
struct AspectCase {
    const char* name;
    UInt16 width, height;
    UInt16 letterWidth, letterBottom, baseLine;
    UInt16 rectangleRight, rectangleBottom;
};

void PrintTo(const AspectCase& c, std::ostream* os) {
    *os << c.name;
}

class SymbolAspect : public SymbolTest, public testing::WithParamInterface<AspectCase> {};

TEST_P(SymbolAspect, MetricsAndOutlineKeepTheAspect) {
    const AspectCase& c = GetParam();
    Typesymbol s = PlainShape(c.width, c.height);
    Typemessage m;
    ASSERT_EQ(SymbolToTypemessage(&m, &s, 1), 0);
    EXPECT_EQ(m.alignment, 0x54); // a plain shape sits in the middle

    FoundryFontMetrics font{};
    // The function is given no symbol. It answers from the state that SymbolToTypemessage left
    // behind, such as symbolAspectX and symbolAspectY, so the conversion has to come first and
    // another one would change the answers.
    ASSERT_EQ(SymbolMessageFunction(kFoundryOpen, &font, 0, 0, 0, 0), 0);
    EXPECT_EQ(font.ascentLine, 0x0008);
    EXPECT_EQ(font.xHeightLine, 0x0008);
    // The baseline moves with the letter's bottom, while the descent line stays at 0xFFF8 for
    // every aspect.
    EXPECT_EQ(font.baseLine, c.baseLine);
    EXPECT_EQ(font.descentLine, 0xFFF8);
    EXPECT_EQ(font.spaceWidth, 0);
    EXPECT_EQ(font.hasCharMetrics, 1);
    EXPECT_EQ(font.hasCharMetricsLow, 0);

    FoundryCharMetrics letter{};
    ASSERT_EQ(SymbolMessageFunction(kFoundryMetrics, &letter, 0, 0, 0, 0), 0);
    EXPECT_EQ(letter.top, 0x0008);
    EXPECT_EQ(letter.width, c.letterWidth);
    EXPECT_EQ(letter.bottom, c.letterBottom);

    ASSERT_EQ(SymbolMessageFunction(kFoundryBuildPath, &mOutline, 0, 0, 0, 0), 0);
    ASSERT_EQ(mOutline.vertexCount, 4);
    EXPECT_EQ(mOutline.orientation, 1);
    // The outline uses the range up to 0xFFFF where the metrics stop at 0xFFF8. Halved and rounded
    // down, the one gives 0x7FFF and the other 0x7FFC.
    EXPECT_EQ(mOutline.xs[1], c.rectangleRight);
    EXPECT_EQ(mOutline.ys[2], c.rectangleBottom);
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, SymbolAspect,
    testing::Values(AspectCase{"twice as wide", 200, 100, 0xFFF8, 0x7FFC, 0x7FFC, 0xFFFF, 0x7FFF},
                    AspectCase{"twice as high", 100, 200, 0x7FFC, 0xFFF8, 0xFFF8, 0x7FFF, 0xFFFF},
                    AspectCase{"square", 120, 120, 0xFFF8, 0xFFF8, 0xFFF8, 0xFFFF, 0xFFFF}),
    DescribedCaseName());

TEST_F(SymbolTest, TheLetterIsVisibleAndIsASpaceOnlyForASpecialFill) {
    Typesymbol s = PlainShape();
    for (bool special : {true, false}) {
        s.modifiers = special ? 0 : kModifierItalic;
        Typemessage m;
        SymbolToTypemessage(&m, &s, 1);
        // Visible starts at 0 and the other two at 1, so a non-zero visible and the zeros expected
        // of the italic shape must have been written by the function.
        UInt32 visible = 0, space = 1, isReturn = 1;
        SymbolMessageFunction(kFoundryVisible, &visible, 0, 0, 0, 0);
        SymbolMessageFunction(kFoundryIsSpace, &space, 0, 0, 0, 0);
        SymbolMessageFunction(kFoundryIsReturn, &isReturn, 0, 0, 0, 0);
        EXPECT_NE(visible, 0u);
        EXPECT_EQ(space != 0, special);
        EXPECT_EQ(isReturn != 0, special);
    }
    SInt32 answer = 0;
    for (FoundryCommand command : {kFoundryHalfKerns, kFoundryCompare, FoundryCommand(12)})
        EXPECT_EQ(SymbolMessageFunction(command, &answer, 0, 0, 0, 0), kFoundryNotServed);
}

// The graphic's header gives the aspect; its paths, with their length, make the letter.
TEST_F(SymbolTest, AGraphicIsReadThroughItsStudioFunctionWithItsLength) {
    Typesymbol s = Symbol();
    Typemessage m;
    ASSERT_EQ(SymbolToTypemessage(&m, &s, 1), 0);
    ASSERT_EQ(studioCalls.size(), 1u);
    EXPECT_TRUE(studioCalls[0].header);
    EXPECT_EQ(studioCalls[0].colorSet, -1);
    EXPECT_EQ(studioCalls[0].graphic, mGraphic);
    EXPECT_EQ(studioCalls[0].size, sizeof mGraphic);
    // The aspect is the 300 by 100 of the header, not the 200 by 80 of the placement.
    EXPECT_EQ(symbolAspectX, 300);
    EXPECT_EQ(symbolAspectY, 100);
    EXPECT_EQ(m.alignment, 0x11); // a graphic keeps the symbol's alignment

    ASSERT_EQ(SymbolMessageFunction(kFoundryBuildPolylist, &mOutline, 0, 0, 0, 0), 0);
    ASSERT_EQ(studioCalls.size(), 2u);
    EXPECT_FALSE(studioCalls[1].header);
    EXPECT_EQ(studioCalls[1].outline, &mOutline);
    EXPECT_EQ(studioCalls[1].graphic, mGraphic);
    EXPECT_EQ(studioCalls[1].size, sizeof mGraphic);
    EXPECT_EQ(mOutline.orientation, 1);
    EXPECT_EQ(mOutline.xs[1], 0xFFFF);
    // An exact third of 0xFFFF would be 0x5555; the scaling ends one unit below it, and the test
    // pins that down.
    EXPECT_EQ(mOutline.ys[1], 0x5554); // a third of the height

    // A non-zero result of the studio function comes back from the foundry unchanged, also when
    // the header was read without trouble before.
    studioResult = 18;
    EXPECT_EQ(SymbolMessageFunction(kFoundryBuildPath, &mOutline, 0, 0, 0, 0), 18);
}

TEST_F(SymbolTest, AGraphicThatCannotBeReadIsNotDrawn) {
    Typesymbol s = Symbol();
    // The header's read already fails here, so DrawSymbol returns the reader's 7 before anything
    // reaches the device, and the level keeps its -1.
    studioResult = 7;
    EXPECT_EQ(DrawSymbol(&s), 7);
    EXPECT_TRUE(RecordingDevice::Drawing().empty());
    EXPECT_EQ(s.doLevel, -1);
}

// A graphic of two items, twice as wide as high, read by the library's own reader from a block
// of exactly the symbol's graphicSize, so that a read past it is caught.
class GraphicSymbolTest : public SymbolTest {
protected:
    void SetUp() override {
        SymbolTest::SetUp();
        mBytes = vex_graphics::GraphicWriter(200, 100, {"Plain"})
                     .Item(1, 0, {0}, vex_graphics::Box(0x2000, 0x8000, 0xE000, 0xFFFF))
                     .Item(1, 0, {0},
                           vex_graphics::Polygon({{0, 0x8000}, {0x8000, 0}, {0xFFFF, 0x8000}}))
                     .Bytes();
    }
    // The symbol points into mBlock, which the next call replaces, so only the symbol of the
    // latest call may be drawn. A length of 0 still gives a non-null pointer: the symbol then has
    // an empty graphic and isn't taken for a plain shape.
    Typesymbol Cut(size_t length) {
        mBlock = std::make_unique<UInt8[]>(length);
        std::copy(mBytes.begin(), mBytes.begin() + ptrdiff_t(length), mBlock.get());
        Typesymbol s = PlainShape();
        s.graphicData = mBlock.get();
        s.graphicSize = UInt32(length);
        s.studioFunction = &VexStudioFunction;
        return s;
    }

    std::vector<UInt8> mBytes;
    std::unique_ptr<UInt8[]> mBlock;
};

// Both items' contours make the one letter, at the graphic's aspect in the placement.
TEST_F(GraphicSymbolTest, TheGraphicsItemsAreOneLetter) {
    Typesymbol s = Cut(mBytes.size());
    ASSERT_EQ(DrawSymbol(&s), 0);
    EXPECT_EQ(s.doLevel, 0);
    const std::vector<DrawnPath> paths = Paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].colours, "11/12");
    const int width = paths[0].right - paths[0].left, height = paths[0].bottom - paths[0].top;
    // The placement's own ratio is 200 to 80, or 2.5, so a ratio of 2 can only come from the
    // graphic. The tolerance of 4 leaves room for edges rounded to whole pixels.
    EXPECT_NEAR(width, 2 * height, 4);
}

// Cut anywhere, the graphic is damaged: the header's read or the letter's build gives 7 and
// nothing is drawn.
TEST_F(GraphicSymbolTest, AGraphicCutShortOfItsItemsIsDamagedAndNotDrawn) {
    // The full length is left out because that graphic is whole and does draw.
    for (size_t length = 0; length < mBytes.size(); ++length) {
        Typesymbol s = Cut(length);
        EXPECT_EQ(DrawSymbol(&s), 7) << length;
        EXPECT_TRUE(Paths().empty()) << length;
    }
}

// A special fill is the background alone: the placement's rectangle, filled and framed in the
// colours after the first two. With an outline modifier the letter is drawn, in the same
// colours as a message's face and outline, here slanted.
TEST_F(SymbolTest, APlainShapeIsDrawnAsItsBackgroundOrAsItsLetter) {
    for (bool special : {true, false}) {
        Typesymbol s = PlainShape();
        s.modifiers = special ? 0 : kModifierItalic;
        ASSERT_EQ(DrawSymbol(&s), 0);
        EXPECT_EQ(s.doLevel, 0);
        const std::vector<DrawnPath> paths = Paths();
        ASSERT_EQ(paths.size(), 1u) << special;
        const DrawnPath& p = paths[0];
        EXPECT_EQ(p.colours, "11/12");
        // The frame is 200 by 80 around (200, 50), and its right and bottom edges are the last
        // pixels inside: left 200 - 100 = 100, top 50 - 40 = 10, right 299, bottom 89.
        EXPECT_EQ(p.top, 10);
        EXPECT_EQ(p.right, 299);
        if (special) {
            EXPECT_EQ(p.left, 100);
            EXPECT_EQ(p.bottom, 89);
            EXPECT_EQ(p.x, 100);
        } else {
            EXPECT_GT(p.x, p.left + 10); // the slant moves the top corner right
        }
    }
}

TEST_F(SymbolTest, ASymbolIsBoundAsItsMessage) {
    Typesymbol s = PlainShape();
    // Starting at -1 shows that the 0 expected below was written by BoundSymbol.
    int grew = -1;
    Rect bounds, own;
    ASSERT_EQ(BoundSymbol(&grew, &bounds, &s), 0);
    BoundPlacement(&own, s.placement);
    EXPECT_EQ(grew, 0);
    EXPECT_EQ(Edges(bounds), Edges(own));
}

TEST_F(SymbolTest, AnUpdateSetsTheFreshSymbolsDoLevel) {
    Typesymbol previous = PlainShape();
    previous.doLevel = 0;
    Typesymbol fresh = previous;
    ASSERT_EQ(UpdateSymbol(&fresh, &previous), 0);
    EXPECT_NE(UInt16(fresh.doLevel), 0xFFFF);
    fresh.outlineDiameter = 500;
    // The level goes back to 0 first, so the 0xFFFF below must come from the changed outline. As a
    // signed value it is -1, the level that PlainShape starts with.
    fresh.doLevel = 0;
    ASSERT_EQ(UpdateSymbol(&fresh, &previous), 0);
    EXPECT_EQ(UInt16(fresh.doLevel), 0xFFFF);
}

} // namespace
