/*
 * Checks the table that ties the desktop's key values to the old virtual key codes, in both
 * directions. The parameterised cases look up an entry by key value and compare its two codes; the
 * last test starts from the codes and goes back through the same lookup.
 */
#include "Platform/Keyboard/KeyCodes.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    UInt32 keyval;
    UInt16 keyCode;
    SInt16 charCode;
};

class KeyCodes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, KeyValuesGiveTheOldKeyCodes) {
    const KeyCase& c = GetParam();
    const KeyCodeEntry* entry = KeyCodeForKeyval(c.keyval);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->keyCode, c.keyCode);
    EXPECT_EQ(entry->charCode, c.charCode);
}

// Key code 0 belongs to the A key, so a missing entry has to be a null pointer and not a zero
// code. The letters, digit and space carry -1 as character code, the modifiers 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodes,
    ::testing::Values(
        KeyCase{"a", 'a', 0x00, -1}, KeyCase{"capital A", 'A', 0x00, -1},
        KeyCase{"q", 'q', 0x0C, -1}, KeyCase{"digit 1", '1', 0x12, -1},
        KeyCase{"space", ' ', 0x31, -1}, KeyCase{"Return", 0xFF0D, 0x24, 0x0D},
        KeyCase{"keypad Enter", 0xFF8D, 0x4C, 0x03}, KeyCase{"Escape", 0xFF1B, 0x35, 0x1B},
        KeyCase{"Backspace", 0xFF08, 0x33, 0x08}, KeyCase{"forward Delete", 0xFFFF, 0x75, 0x7F},
        KeyCase{"left arrow", 0xFF51, 0x7B, 0x1C}, KeyCase{"up arrow", 0xFF52, 0x7E, 0x1E},
        KeyCase{"Ctrl is Command", 0xFFE3, kVirtualCommandKey, 0},
        KeyCase{"Alt is Option", 0xFFE9, kVirtualOptionKey, 0},
        KeyCase{"Super is Control", 0xFFEB, kVirtualControlKey, 0},
        KeyCase{"F1", 0xFFBE, 0x7A, 0x10}),
    DescribedCaseName());

TEST(KeyCodeTable, UnknownKeysHaveNoEntryAndCodesLeadBack) {
    EXPECT_EQ(KeyCodeForKeyval(0x1008FF11), nullptr); // a media key
    EXPECT_EQ(KeyvalForKeyCode(0x24), 0xFF0Du);
    EXPECT_EQ(KeyvalForKeyCode(0x7F), 0u);
    // Every code the table gives leads back to a key of that code.
    for (UInt16 code = 0; code < 128; ++code) {
        // Zero means that no key has this code. 'a' and 'A' share a code, so only the trip from
        // code to key and back can be exact.
        const UInt32 keyval = KeyvalForKeyCode(code);
        if (keyval == 0) continue;
        const KeyCodeEntry* entry = KeyCodeForKeyval(keyval);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_EQ(entry->keyCode, code);
    }
}

} // namespace
