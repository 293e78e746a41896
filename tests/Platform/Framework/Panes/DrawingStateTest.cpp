// The guard of the port's pen and colours, and the marching ants' pattern.

#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/UMarchingAnts.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares the pattern byte by byte with memcmp and the other members one at a time, so a
// difference in location, size, mode or pattern fails the match.
bool SamePen(const PenState& a, const PenState& b) {
    return a.pnLoc.h == b.pnLoc.h && a.pnLoc.v == b.pnLoc.v && a.pnSize.h == b.pnSize.h &&
           a.pnSize.v == b.pnSize.v && a.pnMode == b.pnMode &&
           std::memcmp(a.pnPat.pat, b.pnPat.pat, sizeof a.pnPat.pat) == 0;
}

PenState CurrentPen() {
    PenState pen;
    GetPenState(&pen);
    return pen;
}

class DrawingState : public ::testing::Test {
protected:
    // The world is the current port from here until TearDown, which gives the pen and colour calls
    // in each test a port to act on.
    void SetUp() override { mWorld.BeginDrawing(); }
    void TearDown() override { mWorld.EndDrawing(); }
    LGWorld mWorld{Rect{0, 0, 8, 8}, 32};
};

TEST_F(DrawingState, ThePenAndColoursComeBackAfterBeingNormalized) {
    const Pattern gray = {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
    // Each member differs from the normal pen, so one that was not restored would show. Points are
    // written vertical first: the pen is at v 3, h 4.
    const PenState odd = {{3, 4}, {5, 6}, patXor, gray};
    const RGBColor red = {0xFFFF, 0, 0}, blue = {0, 0, 0xFFFF};
    SetPenState(&odd);
    RGBForeColor(&red);
    RGBBackColor(&blue);
    {
        // The constructor takes the state and the destructor puts it back at the closing brace.
        // Normalize is static and saves nothing, so it has to come after the guard.
        StColorPenState saved;
        StColorPenState::Normalize();
        const PenState now = CurrentPen();
        const Pattern black = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
        EXPECT_TRUE(SamePen(now, PenState{{3, 4}, {1, 1}, patCopy, black}))
            << "the normal pen, where the pen was";
        RGBColor fore, back;
        GetForeColor(&fore);
        GetBackColor(&back);
        EXPECT_EQ(fore, (RGBColor{0, 0, 0}));
        EXPECT_EQ(back, (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
        // Normalize leaves the pen at {3, 4}, so without this move the check after the block could
        // not tell whether the location is restored.
        MoveTo(7, 7);
    }
    EXPECT_TRUE(SamePen(CurrentPen(), odd));
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    EXPECT_EQ(fore, red);
    EXPECT_EQ(back, blue);
}

TEST_F(DrawingState, TheAntsAreADiagonalPatternOfDotsAndNeedAPort) {
    EXPECT_TRUE(UMarchingAnts::UseAntsPattern());
    const Pattern ants = CurrentPen().pnPat;
    int set = 0;
    for (int row = 0; row < 8; ++row) {
        const UInt8 bits = ants.pat[row];
        const UInt8 next = ants.pat[(row + 1) % 8];
        // A rotation, not a plain shift: the top bit comes back at the bottom, so 0x88 is followed
        // by 0x11. The modulo also compares row 7 with row 0, which makes the pattern tile without
        // a seam.
        EXPECT_EQ(next, UInt8((bits << 1) | (bits >> 7)))
            << "each row the one above moved a pixel left, row " << row;
        for (int bit = 0; bit < 8; ++bit)
            set += (bits >> bit) & 1;
    }
    // An empty or a solid pattern would pass the rotation check as well; these bounds rule both
    // out.
    EXPECT_GT(set, 0);
    EXPECT_LT(set, 64);

    SetPort(nullptr);
    EXPECT_FALSE(UMarchingAnts::UseAntsPattern());
}

} // namespace
