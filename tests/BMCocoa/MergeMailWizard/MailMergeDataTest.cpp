// The wizard's reading of a data file beyond what its preview shows: line ends of every kind,
// the separator of paths whose folders hold dots, empty pieces, and the names made for a first
// line that is a record.

#include "BMCocoa/MergeMailWizard/MailMergeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace MailMergeData;
using Pieces = std::vector<std::string>;

// A line end is consumed once: "\r\n" counts as one, while "a,b\n\nc" leaves "\nc". Text without a
// line end, or one starting with a line end, has no first line, and then nothing follows it
// either.
TEST(MailMergeData, TheFirstLineEndsAtAnyLineEndAndMustHaveOne) {
    struct Case {
        const char* text;
        const char* line; // null: none
        const char* after;
    };
    for (const Case& c :
         {Case{"a,b\nc", "a,b", "c"}, Case{"a,b\r\nc", "a,b", "c"}, Case{"a,b\rc", "a,b", "c"},
          Case{"a,b\n\nc", "a,b", "\nc"}, Case{"a,b", nullptr, ""}, Case{"\na,b\n", nullptr, ""},
          Case{"", nullptr, ""}}) {
        EXPECT_EQ(FirstLine(c.text).value_or("(none)"), c.line ? c.line : "(none)") << c.text;
        EXPECT_EQ(std::string(AfterFirstLine(c.text)), c.after) << c.text;
    }
}

// A .csv file is split at commas even when its line holds a tab. A .txt file is split at tabs if
// the line has one, otherwise at commas. Case is ignored, and only the last extension of the file
// name counts, so "/d.csv/x" and "x.csv.bak" are refused.
TEST(MailMergeData, TheExtensionOfTheFileNameChoosesTheSeparator) {
    struct Case {
        const char* path;
        const char* line;
        const char* separator; // null: refused
    };
    for (const Case& c : {Case{"/d/x.csv", "a\tb", ","}, Case{"/d/x.CsV", "a", ","},
                          Case{"/d/x.txt", "a\tb", "\t"}, Case{"/d/x.Txt", "a,b", ","},
                          Case{"/d/x.tsv", "a\tb", nullptr}, Case{"/d.csv/x", "a", nullptr},
                          Case{"/d/x.csv.bak", "a", nullptr}, Case{"/d/csv", "a", nullptr}}) {
        EXPECT_EQ(Separator(c.path, c.line).value_or("(none)"),
                  c.separator ? c.separator : "(none)")
            << c.path;
    }
}

TEST(MailMergeData, PiecesAndNames) {
    // Three separators give four pieces, so the trailing comma adds an empty one.
    EXPECT_EQ(Split("a,,b,", ","), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ","), Pieces{""});
    EXPECT_EQ(FieldNames("x\ty\tz", "\t", false), (Pieces{"Field1", "Field2", "Field3"}));
    // Names are taken as written, with the spaces around x kept.
    EXPECT_EQ(FieldNames(" x ,y", ",", true), (Pieces{" x ", "y"}));
}

TEST(MailMergeData, RecordsStopAtALineOfAnotherCountAndKeepThoseBefore) {
    struct Case {
        const char* text;
        Pieces values;
        int count;
        bool complete;
    };
    for (const Case& c :
         {Case{"a,b\r\nc,d", {"a", "b", "c", "d"}, 2, true},
          Case{"\n\n a,b \n\n", {"a", "b"}, 1, true}, Case{"a,b\nc\nd,e\n", {"a", "b"}, 1, false},
          Case{"a,b,c\n", {}, 0, false}, Case{"", {}, 0, false}, Case{" \n", {}, 0, true}}) {
        // Two fields are expected per record, and values is one flat list, so two records give
        // four values. In "a,b\nc\nd,e\n" the reading stops at "c" and never reaches "d,e". A text
        // of only white space is complete with no records, but an empty text is not.
        const Records read = ReadRecords(c.text, ",", 2);
        EXPECT_EQ(read.values, c.values) << c.text;
        EXPECT_EQ(read.count, c.count) << c.text;
        EXPECT_EQ(read.complete, c.complete) << c.text;
    }
}

} // namespace
