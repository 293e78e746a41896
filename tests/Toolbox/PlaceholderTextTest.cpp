// Placeholders of resource texts filled in one pass.

#include "Toolbox/PlaceholderText.h"

#include <gtest/gtest.h>

namespace {

struct FillCase {
    const char* form;
    std::string expected;
};

TEST(PlaceholderText, EveryPlaceholderWithAValueIsReplacedOnce) {
    const FillCase cases[] = {
        {"Select All \"^1\"", "Select All \"Star\""},
        {"^1 and ^1", "Star and Star"},
        {"^0 at ^1", "date at Star"},
        // A value holding a placeholder is not read again.
        {"^2", "^1"},
        // Placeholders without a value, a lone caret and one at the end stay as they are.
        {"^3 ^x ^", "^3 ^x ^"},
        {"", ""},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(PlaceholderText::Fill(c.form, {"date", "Star", "^1"}), c.expected) << c.form;
}

} // namespace
