/*
 * Compiles 'DTF#' resource sources and compares the bytes, or the refusal message, with what is
 * expected.
 */
#include "tools/rescompile/SourceTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace ResourceCompiler;
using namespace std::string_literals;

using SourceTestSupport::Bytes;

std::vector<UInt8> Compiled(const std::string& source) {
    return SourceTestSupport::Compiled(source, "formats.r");
}

// The count is a big-endian 16-bit value, then come two bytes an entry: short, long and
// abbreviated are 0, 1 and 2, minutes and seconds 0 and 1. "long seconds" thus gives 01 01. The
// comma between entries may be left out.
TEST(DateTimeFormatSource, ACountThenEachEntrysDateAndTimeForms) {
    EXPECT_EQ(Compiled("'DTF#' 11050 {\n"
                       "    short minutes,\n"
                       "    long seconds   # a comment\n"
                       "    abbreviated minutes\n"
                       "}\n"),
              Bytes("\x00\x03"
                    "\x00\x00\x01\x01\x02\x00"s));
    EXPECT_EQ(Compiled("'DTF#' 1 { }"), Bytes("\x00\x00"s));
}

TEST(DateTimeFormatSource, FaultsNameTheFileAndLine) {
    struct Row {
        std::string source;
        std::string message;
    } rows[] = {
        {"'DTF#' 1 {\n short }", "formats.r:2: expected a word"},
        {"'DTF#' 1 { medium minutes }", "a date form is short, long or abbreviated, not medium"},
        {"'DTF#' 1 { long hours }", "a time form is minutes or seconds, not hours"},
        {"'DTF#' 1 { 0 1 }", "expected a word"},
        {"'DTF#' 1 { short minutes ", "'}' missing"},
    };
    for (const Row& row : rows)
        SourceTestSupport::ExpectRefused(row.source, "formats.r", row.message);
}

} // namespace
