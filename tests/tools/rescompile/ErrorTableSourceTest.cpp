/*
 * Compiles 'ERR#' sources and compares the result byte for byte, then feeds in broken sources and
 * checks the error text. Everything is compiled under the name errors.r, which the first fault row
 * expects to find in its message together with the line.
 */
#include "tools/rescompile/SourceTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace ResourceCompiler;
using namespace std::string_literals;

using SourceTestSupport::Bytes;

std::vector<UInt8> Compiled(const std::string& source) {
    return SourceTestSupport::Compiled(source, "errors.r");
}

TEST(ErrorTableSource, EachRecordIsACodeAListAndAnIndexBigEndian) {
    // A record takes eight bytes, four for the code and two each for list and index, so -108 1060
    // 1 becomes FFFFFF94 0424 0001.
    EXPECT_EQ(Compiled("'ERR#' 1060 {\n"
                       "    -108 1060 1,\n"
                       "    2147483647 -2 32767\n"
                       "    -2147483648 0 2\n"
                       "}\n"),
              Bytes("\xFF\xFF\xFF\x94\x04\x24\x00\x01"
                    "\x7F\xFF\xFF\xFF\xFF\xFE\x7F\xFF"
                    "\x80\x00\x00\x00\x00\x00\x00\x02"s));
    // No count precedes the records, so an empty table is zero bytes long.
    EXPECT_TRUE(Compiled("'ERR#' 1 { }").empty());
}

TEST(ErrorTableSource, FaultsNameTheFileAndLine) {
    struct Row {
        std::string source;
        std::string message;
    } rows[] = {
        {"'ERR#' 1 {\n -108 1060 }", "errors.r:2: expected a string index"},
        {"'ERR#' 1 { 2147483648 1 1 }", "error code out of range"},
        {"'ERR#' 1 { 1 40000 1 }", "resource ID out of range"},
        {"'ERR#' 1 { 1 1 0 }", "string index out of range"},
        {"'ERR#' 1 { \"text\" 1 1 }", "expected a error code"},
        {"'ERR#' 1 { 1 1 1 ", "'}' missing"},
    };
    for (const Row& row : rows)
        SourceTestSupport::ExpectRefused(row.source, "errors.r", row.message);
}

} // namespace
