/*
 * Runs MatchEffectVariations over a table of code pairs and compares each result with the code
 * wanted. In every row the high byte of the new code survives, and only parts of its low byte can
 * come from the old code.
 */
#include "Drawlib/v_canned_variations.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchEffectVariations, CarriesWhatTheTwoEffectsShare) {
    struct Case {
        const char* what;
        UInt16 newCode;
        UInt16 oldCode;
        UInt16 want;
    };
    // The top two bits of the low byte act as a count: an old 0x0002 puts 2 there and turns 0x4006
    // into 0x4086, while 7 is cut to 3 and gives 0x40C6. From 0x3193 the code 0x4006 takes the
    // 0x90 but keeps its own low digit 6, as the families differ.
    const Case cases[] = {
        {"same group takes the whole variation", 0x4006, 0x40A2, 0x40A2},
        {"balloon gives nothing", 0x4006, 0x2080, 0x4006},
        {"outlines give nothing", 0x4006, 0x7025, 0x4006},
        {"one-colour plain gives nothing", 0x4006, 0x0000, 0x4006},
        {"colour count becomes the count", 0x4006, 0x0002, 0x4086},
        {"a colour count past three reads as three", 0x4006, 0x0007, 0x40C6},
        {"count becomes the colour count", 0x0000, 0x4096, 0x0002},
        {"strata to strata keeps the variation", 0x10D0, 0x1225, 0x1025},
        {"strata take only the count", 0x10D0, 0x4056, 0x1050},
        {"strata keep their count without one", 0x10D0, 0x4016, 0x10D0},
        {"layer to block keeps the variation", 0x5000, 0x40A2, 0x50A2},
        {"direction only within the family", 0x4006, 0x3193, 0x4096},
        {"shadow to shadow keeps the direction", 0x3020, 0x3193, 0x3093},
        {"perspective to perspective", 0x6015, 0x6925, 0x6025},
        {"wide perspective ignores a small count", 0x64D4, 0x4045, 0x64C4},
        {"wide perspective takes a large count", 0x64D4, 0x4085, 0x6484},
        {"balloon takes nothing", 0x2000, 0x40C5, 0x2000},
        {"outlines take nothing", 0x7006, 0x4096, 0x7006},
        {"unknown family hands on its fields", 0x4006, 0x80FF, 0x40F6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchEffectVariations(c.newCode, c.oldCode), c.want) << c.what;
}

} // namespace
