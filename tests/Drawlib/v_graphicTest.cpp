/*
 * Checks the reading of a graphic's data, the class given to each format number, the thinness test
 * and the small entry calls. The failing reads rely on no reader being installed. theResult and
 * bColoringBook are globals that the calls write, so the colouring book is switched off again at
 * the end.
 */
#include "Drawlib/v_graphic.h"

#include "Drawlib/d_dispatch.h"
#include "Drawlib/v_entry.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicData, IsNotReadWithoutAGraphicOrAReader) {
    GraphicData data{};
    EXPECT_EQ(GetGraphicData(nullptr, &data, nullptr, 0, 0, 0), 13);
    EXPECT_EQ(theResult, 13);
    Handle graphic = NewHandleClear(64);
    // A purgeable handle has a state to lose: a failed read must leave its flags as it found them.
    HPurge(graphic);
    const SInt8 state = HGetState(graphic);
    EXPECT_NE(GetGraphicData(nullptr, &data, graphic, 0, 0, 1), 0);
    EXPECT_EQ(HGetState(graphic), state);
    EXPECT_NE(VextypeGetGraphicData(&data, graphic, 230, -1, 0), 0);
    DisposeHandle(graphic);
}

TEST(GraphicClass, ByFormat) {
    struct Case {
        UInt16 format;
        SInt16 classIndex;
    };
    const Case cases[] = {{226, -3}, {228, -9}, {234, -9}, {235, -4}, {236, -4}, {237, -10},
                          {233, -3}, {0, 41},   {200, 41}, {238, 43}, {252, 43}, {253, 41}};
    for (const Case& c : cases)
        EXPECT_EQ(GetGraphicClass(nullptr, c.format), c.classIndex) << c.format;
}

TEST(GraphicThinness, IsAnEighth) {
    GraphicData data{};
    // An eighth of 800 is 100, so 99 is thin and 100 is not; the last case swaps the sides.
    data.width = 800;
    data.height = 99;
    EXPECT_EQ(TestGraphicThin(&data), 1);
    data.height = 100;
    EXPECT_EQ(TestGraphicThin(&data), 0);
    data.width = 99;
    data.height = 800;
    EXPECT_EQ(TestGraphicThin(&data), 1);
}

TEST(GraphicEntries, SetTheColouringBookAndGiveNoMetafile) {
    EXPECT_EQ(VextypeSetColoringBook(1), 0);
    EXPECT_EQ(bColoringBook, 1);
    EXPECT_EQ(VextypeSetColoringBook(0), 0);
    EXPECT_EQ(bColoringBook, 0);

    // Filled with something other than null so that the clearing shows.
    Handle picture = reinterpret_cast<Handle>(&picture);
    UInt16 size = 99;
    Rect bounds = {1, 2, 3, 4};
    EXPECT_EQ(VextypeGraphicMetafile(&picture, &size, nullptr, &bounds), 0);
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(VextypeGraphicMetafile(nullptr, nullptr, nullptr, nullptr), 0);
}

} // namespace
