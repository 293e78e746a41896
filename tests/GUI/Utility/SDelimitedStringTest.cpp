/*
 * Checks the splitting of a text at one delimiter character: each text is passed by pointer and
 * length, and the resulting fields are copied out and compared in order.
 */
#include "GUI/Utility/SDelimitedString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    char delimiter;
    std::vector<std::string> fields;
};

TEST(SDelimitedString, SplitsAtEveryDelimiterWithoutQuotingOrTrimming) {
    // A text with n delimiters gives n + 1 fields: "a\tb\t" gives three, the last empty, and the
    // empty text gives one empty field.
    const SplitCase cases[] = {
        {"neighbouring tabs", "a\t\tc", '\t', {"a", "", "c"}},
        {"no delimiter", "one field", '\t', {"one field"}},
        {"trailing delimiter", "a\tb\t", '\t', {"a", "b", ""}},
        {"empty text", "", '\t', {""}},
        {"commas", "Ann,Lee,12", ',', {"Ann", "Lee", "12"}},
        {"quoted comma", "\"Lee, Ann\",12", ',', {"\"Lee", " Ann\"", "12"}},
        {"tabs kept in comma data", "a\tb,c", ',', {"a\tb", "c"}},
    };
    for (const SplitCase& row : cases) {
        SCOPED_TRACE(row.name);
        const SDelimitedString split(row.text.data(), SInt32(row.text.size()), row.delimiter);
        std::vector<std::string> got;
        for (const HORef<std::string>& field : split.Fields())
            got.push_back(*field);
        EXPECT_EQ(got, row.fields);
    }
}

} // namespace
