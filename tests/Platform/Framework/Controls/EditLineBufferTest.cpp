/*
 * Exercises EditLineBuffer, the text and selection of a one-line edit field, without any window or
 * drawing. A table of cases sets a text and selection, sends keys through HandleKey, and compares
 * the state and the last result. Separate tests cover the character limit, pasted control
 * characters and selections out of range.
 */
#include "Platform/Framework/Controls/EditLineBuffer.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// A field's state written as its text with the selection in brackets, or a bar at the caret:
// "ab[cd]e", "abc|".
std::string Shown(const EditLineBuffer& buffer) {
    // The closing bracket goes in first so that the start offset stays right: "abcde" with 2 to 4
    // selected becomes "abcd]e", then "ab[cd]e".
    std::string text = buffer.Text();
    if (buffer.SelStart() == buffer.SelEnd()) return text.insert(size_t(buffer.SelStart()), "|");
    text.insert(size_t(buffer.SelEnd()), "]");
    return text.insert(size_t(buffer.SelStart()), "[");
}

// The anchor is the end that stays put while shift and an arrow move the other. Only the result of
// the last key is compared.
struct KeyCase {
    const char* name;
    const char* text;
    SInt32 anchor;
    SInt32 other;
    std::vector<std::pair<UInt8, EventModifiers>> keys;
    const char* shown;
    EditLineBuffer::KeyResult last;
};

using R = EditLineBuffer::KeyResult;
// Keys arrive as character codes, so arrows, Home, End and the deletes are control characters and
// must be told from text.
constexpr UInt8 kLeft = 0x1C, kRight = 0x1D, kHome = 0x01, kEnd = 0x04, kBack = 0x08, kDel = 0x7F;

// Moved also stands for a key that was handled but changed no text, as with backspace at the
// start. In the turning case the anchor is 2 and the other end goes from 3 to 2 to 1, leaving "b"
// selected.
const KeyCase kKeyCases[] = {
    {"typing inserts at the caret", "ac", 1, 1, {{'b', 0}}, "ab|c", R::Changed},
    {"typing replaces the selection", "abcd", 1, 3, {{'x', 0}}, "ax|d", R::Changed},
    {"backspace deletes before the caret", "abc", 2, 2, {{kBack, 0}}, "a|c", R::Changed},
    {"backspace at the start changes nothing", "abc", 0, 0, {{kBack, 0}}, "|abc", R::Moved},
    {"forward delete deletes after the caret", "abc", 1, 1, {{kDel, 0}}, "a|c", R::Changed},
    {"forward delete at the end changes nothing", "abc", 3, 3, {{kDel, 0}}, "abc|", R::Moved},
    {"delete removes the selection only", "abcd", 1, 3, {{kBack, 0}}, "a|d", R::Changed},
    {"left stops at the start", "ab", 1, 1, {{kLeft, 0}, {kLeft, 0}}, "|ab", R::Moved},
    {"right stops at the end", "ab", 1, 1, {{kRight, 0}, {kRight, 0}}, "ab|", R::Moved},
    {"left collapses a selection to its start", "abcd", 1, 3, {{kLeft, 0}}, "a|bcd", R::Moved},
    {"right collapses a selection to its end", "abcd", 1, 3, {{kRight, 0}}, "abc|d", R::Moved},
    {"shift right extends from the anchor",
     "abcd",
     1,
     1,
     {{kRight, shiftKey}, {kRight, shiftKey}},
     "a[bc]d",
     R::Moved},
    {"shift left past the anchor turns the selection",
     "abcd",
     2,
     3,
     {{kLeft, shiftKey}, {kLeft, shiftKey}},
     "a[b]cd",
     R::Moved},
    {"home and end", "abc", 1, 1, {{kEnd, 0}, {kHome, shiftKey}}, "[abc]", R::Moved},
    {"return and command keys are passed on",
     "ab",
     1,
     1,
     {{'\r', 0}, {'c', cmdKey}},
     "a|b",
     R::NotHandled},
};

class EditLineKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(EditLineKeys, LeaveTheTextAndSelection) {
    const KeyCase& c = GetParam();
    EditLineBuffer buffer;
    buffer.SetText(c.text);
    buffer.SetSelection(c.anchor, c.other);
    R last = R::NotHandled;
    for (auto [ch, modifiers] : c.keys)
        last = buffer.HandleKey(ch, modifiers);
    EXPECT_EQ(Shown(buffer), c.shown);
    EXPECT_EQ(last, c.last);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditLineKeys, testing::ValuesIn(kKeyCases), DescribedCaseName());

TEST(EditLineBuffer, KeepsToItsLimit) {
    EditLineBuffer buffer(4);
    buffer.SetText("abcdef");
    EXPECT_EQ(Shown(buffer), "abcd|");
    // A full field takes no character, but the key was its own.
    EXPECT_EQ(buffer.HandleKey('x', 0), R::Moved);
    EXPECT_EQ(buffer.Text(), "abcd");
    // Replacing a selection has the selection's room; a paste is cut to what fits.
    buffer.SetSelection(1, 3);
    // Four characters less the two selected leave room for two, so only "wx" of "wxyz" goes in,
    // with the caret after it.
    EXPECT_TRUE(buffer.Insert("wxyz"));
    EXPECT_EQ(Shown(buffer), "awx|d");
    // A limit past what a length-byte string holds is held to 255.
    EditLineBuffer wide(1000);
    EXPECT_EQ(wide.MaxChars(), 255);
}

TEST(EditLineBuffer, PastesOneLineOnly) {
    EditLineBuffer buffer;
    // Return, line feed and the control character 1 are dropped while the tab stays. When nothing
    // remains to insert, the answer is false.
    EXPECT_TRUE(buffer.Insert("one\r\ntwo\x01\tthree"));
    EXPECT_EQ(buffer.Text(), "onetwo\tthree");
    EXPECT_FALSE(buffer.Insert("\r\n"));
}

TEST(EditLineBuffer, ClampsSelectionsAndExtendsFromTheAnchor) {
    EditLineBuffer buffer;
    buffer.SetText("hello");
    // 9 is held to 5 and -3 to 0. The ends may come in either order; SelStart is still the lower.
    buffer.SetSelection(9, -3);
    EXPECT_EQ(Shown(buffer), "[hello]");
    buffer.SetSelection(3, 3);
    // The anchor stays at 3: extending to 1 selects 1 to 3, and extending to 5 then selects 3 to
    // 5, not 1 to 5.
    buffer.ExtendTo(1);
    EXPECT_EQ(buffer.SelectedText(), "el");
    buffer.ExtendTo(5);
    EXPECT_EQ(buffer.SelectedText(), "lo");
}

} // namespace
