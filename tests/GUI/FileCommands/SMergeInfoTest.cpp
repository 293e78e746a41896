// The merge information with the application's string list 11060: default names, display
// names, values and copies.

#include "GUI/FileCommands/SMergeInfo.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Resources/MacResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Indexes count from 1, and the first byte of the result is its length. The application's
// resources must be open, which SetUp sees to.
std::string Item(SInt16 index) {
    Str255 text;
    GetIndString(text, SMergeInfo::kStringsID, index);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Each string is allocated for the list, whose references then own it.
MergeFieldList List(const std::vector<std::string>& texts) {
    MergeFieldList list;
    for (const std::string& text : texts)
        list.push_back(new std::string(text));
    return list;
}

std::vector<std::string> Texts(const MergeFieldList& list) {
    std::vector<std::string> texts;
    for (const HORef<std::string>& text : list)
        texts.push_back(*text);
    return texts;
}

class SMergeInfoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenApplicationResources()); }
    void TearDown() override { MacResources::CloseAll(); }

    // The display name of a plain name.
    static std::string Shown(const std::string& name) {
        return Item(SMergeInfo::kPrefixIndex) + name + Item(SMergeInfo::kSuffixIndex);
    }
    // The default name of a field number.
    static std::string Default(int number) {
        // Replaces the placeholder in the template with the number. If the template lacked it,
        // find would give npos and replace would throw; the first test checks for that.
        std::string name = Item(SMergeInfo::kDefaultNameIndex);
        const std::string placeholder = Item(SMergeInfo::kPlaceholderIndex);
        return name.replace(name.find(placeholder), placeholder.size(), std::to_string(number));
    }
};

TEST_F(SMergeInfoTest, TheStringListGivesTheTemplateAndTheDecorations) {
    const std::string placeholder = Item(SMergeInfo::kPlaceholderIndex);
    // An empty placeholder would be found in any template and make the next check meaningless.
    ASSERT_FALSE(placeholder.empty());
    EXPECT_NE(Item(SMergeInfo::kDefaultNameIndex).find(placeholder), std::string::npos);
    EXPECT_FALSE(Item(SMergeInfo::kPrefixIndex).empty());
    EXPECT_FALSE(Item(SMergeInfo::kSuffixIndex).empty());
}

TEST_F(SMergeInfoTest, NamesAreDefaultsOrGivenAndShownWrapped) {
    SMergeInfo info;
    info.DefaultFieldNames(3);
    EXPECT_EQ(Texts(*info.GetFieldNames()),
              (std::vector<std::string>{Shown(Default(1)), Shown(Default(2)), Shown(Default(3))}));
    // FieldName counts from 1 and gives the plain name, while GetFieldNames gives the names
    // wrapped in prefix and suffix.
    EXPECT_EQ(*info.FieldName(2), Default(2));
    EXPECT_EQ(info.GetFieldCount(), 3);

    const MergeFieldList names = List({"First", "Last", "Town", "Zip"});
    info.SetFieldNames(names);
    // Compares the references, not the texts: the list's own string object is taken over, not
    // duplicated.
    EXPECT_EQ(info.FieldName(1), names[0]) << "the caller's string is kept";
    EXPECT_EQ(Texts(*info.GetFieldNames()).back(), Shown("Zip"));
    info.DefaultFieldNames(4);
    EXPECT_EQ(Texts(*info.GetFieldNames()).front(), Shown(Default(1)));
    EXPECT_EQ(info.GetFieldCount(), 4);

    // Zero fields is a valid request that clears the earlier names and still returns a list,
    // though an empty one.
    info.DefaultFieldNames(0);
    EXPECT_EQ(info.GetFieldCount(), 0);
    EXPECT_TRUE(info.GetFieldNames()->empty());
}

TEST_F(SMergeInfoTest, ValuesTakeExactlyTheFieldCount) {
    struct Case {
        std::vector<std::string> given;
        std::vector<std::string> kept;
    };
    // With a count of 4, two given values are padded with empty strings and the fifth of five is
    // dropped.
    const Case cases[] = {
        {{"a", "b"}, {"a", "b", "", ""}},
        {{"a", "b", "c", "d", "e"}, {"a", "b", "c", "d"}},
    };
    for (const Case& row : cases) {
        SMergeInfo info;
        info.SetFieldValues(List(row.given), 4);
        EXPECT_EQ(Texts(*info.GetFieldValues()), row.kept);
        EXPECT_EQ(*info.CurrentField(1), "a");
    }
}

TEST_F(SMergeInfoTest, ACopyKeepsItsValuesWhenTheSourceChanges) {
    SMergeInfo source;
    source.SetFieldValues(List({"old"}), 1);
    const SMergeInfo copy(source);
    EXPECT_EQ(copy.CurrentField(1), source.CurrentField(1)) << "shared";
    // Setting new values replaces the source's references and does not write into the shared
    // strings, so the copy still sees "old".
    source.SetFieldValues(List({"new"}), 1);
    EXPECT_EQ(*copy.CurrentField(1), "old");
}

} // namespace
