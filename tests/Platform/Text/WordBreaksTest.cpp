#include "Platform/Text/WordBreaks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WordCase {
    const char* text;
    SInt16 offset;
    bool leadingEdge;
    SInt16 first, last;
};

// A word ends at a blank, a tab or a line end; a run of those is a word of its own.
const WordCase kWords[] = {
    {"Red Rose", 0, true, 0, 3},
    {"Red Rose", 2, true, 0, 3},
    {"Red Rose", 3, true, 3, 4},  // the blank
    {"Red Rose", 3, false, 0, 3}, // the character before the offset
    {"Red Rose", 5, true, 4, 8},
    {"Red\tRose", 0, true, 0, 3},
    {"Red\rRose", 0, true, 0, 3},
    {"Red\nRose", 0, true, 0, 3},
    {"Red  \t Rose", 4, true, 3, 7},
    {"Rose", 0, true, 0, 4},
    {"Rose", 4, true, 4, 4},   // past the last character: the empty word at the end
    {"Rose", 0, false, 0, 0},  // before the first one
    {"Rose", 40, false, 0, 4}, // an offset past the end is the end
    {"Rose", -3, true, 0, 4},  // one before the start is the start
    {"", 0, true, 0, 0},
};

TEST(FindWordBreaks, FindsTheWordAroundTheOffset) {
    for (const WordCase& c : kWords) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.offset));
        std::string text = c.text;
        OffsetTable offsets = {{7, 7}, {7, 7}, {7, 7}};
        FindWordBreaks(text.data(), SInt16(text.size()), c.offset, c.leadingEdge, nullptr, offsets,
                       0);
        EXPECT_EQ(offsets[0].offFirst, c.first);
        EXPECT_EQ(offsets[0].offSecond, c.last);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(offsets[i].offFirst, 0);
            EXPECT_EQ(offsets[i].offSecond, 0);
        }
    }
}

TEST(FindWordBreaks, NoTextIsAnEmptyWord) {
    OffsetTable offsets = {{7, 7}, {7, 7}, {7, 7}};
    FindWordBreaks(nullptr, 5, 2, true, nullptr, offsets, 0);
    EXPECT_EQ(offsets[0].offFirst, 0);
    EXPECT_EQ(offsets[0].offSecond, 0);
}

} // namespace
