// The little arrows: the halves of the frame are their hot spots, a press steps the value once
// within its range, and a held arrow steps again only after the repeat delay.

#include "ControlTestSupport.h"

#include "Platform/Framework/Controls/LLittleArrows.h"

#include <gtest/gtest.h>

namespace {

using ControlTestSupport::Recorder;

constexpr MessageT kYearMessage = 7000;

class LittleArrows : public ::testing::Test {
protected:
    LittleArrows()
        : mArrows({0, 16, 28, true, true, {false, false, false, false}, 10, 10, 0, 0}, kYearMessage,
                  5, 1, 6) {
        mArrows.AddListener(&mHeard);
    }

    // A press of the arrow with the mouse inside it, and its release.
    void Press(SInt16 arrow) { mArrows.HotSpotAction(arrow, true, false); }
    void Hold(SInt16 arrow) { mArrows.HotSpotAction(arrow, true, true); }
    void Release(SInt16 arrow) { mArrows.HotSpotAction(arrow, false, true); }

    LLittleArrows mArrows;
    Recorder mHeard;
};

TEST_F(LittleArrows, TheUpperHalfIsTheUpArrowAndTheLowerTheDownArrow) {
    struct Case {
        Point where;
        SInt16 hotSpot;
    };
    const Case cases[] = {
        {{11, 18}, LLittleArrows::kUpArrow},
        {{23, 18}, LLittleArrows::kUpArrow},
        {{24, 18}, LLittleArrows::kDownArrow},
        {{37, 25}, LLittleArrows::kDownArrow},
        {{9, 18}, 0},
        {{38, 18}, 0},
        {{20, 9}, 0},
        {{20, 26}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.where.v << "," << c.where.h);
        EXPECT_EQ(mArrows.FindHotSpot(c.where), c.hotSpot);
    }
}

TEST_F(LittleArrows, APressStepsOnceWithinTheRange) {
    Press(LLittleArrows::kUpArrow);
    EXPECT_EQ(mArrows.GetValue(), 6);
    EXPECT_EQ(mArrows.GetPressedArrow(), LLittleArrows::kUpArrow);
    Release(LLittleArrows::kUpArrow);
    EXPECT_EQ(mArrows.GetPressedArrow(), 0);
    Press(LLittleArrows::kUpArrow);
    Release(LLittleArrows::kUpArrow);
    EXPECT_EQ(mArrows.GetValue(), 6) << "the maximum holds";
    for (int i = 0; i < 7; ++i) {
        Press(LLittleArrows::kDownArrow);
        Release(LLittleArrows::kDownArrow);
    }
    EXPECT_EQ(mArrows.GetValue(), 1) << "the minimum holds";
    const std::vector<std::pair<MessageT, SInt32>> heard = {{kYearMessage, 6}, {kYearMessage, 5},
                                                            {kYearMessage, 4}, {kYearMessage, 3},
                                                            {kYearMessage, 2}, {kYearMessage, 1}};
    EXPECT_EQ(mHeard.heard, heard);
}

TEST_F(LittleArrows, AHeldArrowWaitsForTheRepeatDelay) {
    mArrows.SetValue(2);
    Press(LLittleArrows::kUpArrow);
    // The tracking loop passes many times a tick; none of them steps again so soon.
    for (int pass = 0; pass < 50; ++pass)
        Hold(LLittleArrows::kUpArrow);
    EXPECT_EQ(mArrows.GetValue(), 3);
    // Leaving the arrow and coming back is a new press.
    Release(LLittleArrows::kUpArrow);
    Press(LLittleArrows::kUpArrow);
    EXPECT_EQ(mArrows.GetValue(), 4);
}

} // namespace
