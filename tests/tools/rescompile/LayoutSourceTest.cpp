/*
 * Checks the binary form of 'PPob' layouts and 'RidL' link lists, and the errors that broken
 * sources of either type raise. Good sources go through Compiled and are compared with a byte
 * string written out by hand; bad ones go through ExpectRefused, which looks for a part of the
 * error text. Nothing is shared between the tests but the file name layout.r.
 */
#include "tools/rescompile/SourceTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace ResourceCompiler;
using namespace std::string_literals;

using SourceTestSupport::Bytes;

std::vector<UInt8> Compiled(const std::string& source) {
    return SourceTestSupport::Compiled(source, "layout.r");
}

TEST(LayoutSource, ALayoutBecomesTheFrameworksLayoutStream) {
    const std::string source = "'PPob' 128 {\n"
                               "    object 'Tcmd' long 'pane' short -1 byte 255 bool true\n"
                               "        text \"Hi\" type 'TEXT' $\"0102\"\n"
                               "    begin  # sub-objects\n"
                               "        object 'Tatt'\n"
                               "    end\n"
                               "}\n";
    // The number after objd counts the object's code and its fields, but neither itself nor the
    // sub-objects: 4+4+2+1+1+3+4+2 = 21, or 0x15. The literal breaks before begs because b is a
    // hex digit and would otherwise be read as part of \x02.
    const std::string expected = "\x00\x02"s
                                 "objd\x00\x00\x00\x15Tcmd"
                                 "pane\xFF\xFF\xFF\x01\x02Hi"
                                 "TEXT\x01\x02"
                                 "begs"
                                 "objd\x00\x00\x00\x04Tatt"
                                 "ends"
                                 "end."s;
    EXPECT_EQ(Compiled(source), Bytes(expected));
    EXPECT_EQ(Compiled("'PPob' 1 { }"), Bytes("\x00\x02"
                                              "end."s));
}

TEST(LayoutSource, ALinkListIsACountAndPaneIDs) {
    // The count covers codes and numbers alike, and each entry takes four bytes: 1000 becomes
    // 000003E8 and -1 becomes FFFFFFFF.
    EXPECT_EQ(Compiled("'RidL' 1 { 'OKbt', 'Cncl' 1000 -1 }"),
              Bytes("\x00\x04OKbtCncl\x00\x00\x03\xE8\xFF\xFF\xFF\xFF"s));
    EXPECT_EQ(Compiled("'RidL' 2 { }"), Bytes("\x00\x00"s));
}

TEST(LayoutSource, FaultsNameTheFileAndLine) {
    struct Row {
        std::string source;
        std::string message;
    } rows[] = {
        {"'PPob' 1 { begin end }", "layout.r:1: begin without an object before it"},
        {"'PPob' 1 { object 'Tcmd' end }", "end without begin"},
        {"'PPob' 1 {\n object 'Tcmd' begin }", "layout.r:2: begin without end"},
        {"'PPob' 1 { object 'Tcmd' word 1 }", "unknown word 'word' in a layout"},
        {"'PPob' 1 { object 'Tcmd' byte 256 }", "byte out of range"},
        {"'PPob' 1 { object 'Tcmd' short 65536 }", "16-bit number out of range"},
        {"'PPob' 1 { object 'Tcmd' long 4294967296 }", "32-bit number out of range"},
        {"'PPob' 1 { object 'Tcmd' bool yes }", "bool is true or false"},
        {"'PPob' 1 { object 'Tcmd' text \"" + std::string(256, 'x') + "\" }",
         "a text field has at most 255 characters"},
        {"'PPob' 1 { 12 }", "expected object, begin or end"},
        {"'RidL' 1 { 'OKbt' ", "'}' missing"},
    };
    for (const Row& row : rows)
        SourceTestSupport::ExpectRefused(row.source, "layout.r", row.message);
    // None of the 40 begins is closed, yet the error must be the one about depth, so the limit has
    // to be applied while descending and not after the missing ends are noticed.
    std::string deep = "'PPob' 1 {";
    for (int i = 0; i < 40; ++i)
        deep += " object 'Tcmd' begin";
    SourceTestSupport::ExpectRefused(deep, "layout.r", "nested too deeply");
}

} // namespace
