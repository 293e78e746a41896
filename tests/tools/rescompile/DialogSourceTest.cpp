/*
 * Compiles dialog item lists, dialog templates and alert templates from source text and compares
 * the bytes, or the refusal message, with what is expected. The sources go through one helper
 * under a fixed file name, which the fault messages then quote.
 */
#include "tools/rescompile/SourceTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace ResourceCompiler;
using namespace std::string_literals;

using SourceTestSupport::Bytes;

std::vector<UInt8> Compiled(const std::string& source) {
    return SourceTestSupport::Compiled(source, "dialogs.r");
}

// Four items give a count word of 3. An item is four zero bytes, its rectangle, a kind byte, a
// length byte and its data, with a zero added after odd data: "abc" takes one, "OK" none.
// Disabling sets the top bit, so static 0x08 becomes 0x88.
TEST(DialogSource, AnItemListIsTheCountLessOneAndEachItemPadded) {
    const std::string source = "'DITL' 1 {\n"
                               "    button 1 2 3 4 \"OK\"\n"
                               "    disabled static -1 0 10 20 \"abc\"\n"
                               "    icon 0 0 32 32 -2\n"
                               "    user 5 6 7 8\n"
                               "}\n";
    // The literal is split before "abc" because those letters are hex digits and would be read as
    // part of the \x03 escape. The s suffix keeps the embedded zero bytes, at which a plain C
    // string would end.
    const std::string expected = "\x00\x03"s
                                 "\0\0\0\0\x00\x01\x00\x02\x00\x03\x00\x04\x04\x02OK"s
                                 "\0\0\0\0\xFF\xFF\x00\x00\x00\x0A\x00\x14\x88\x03"
                                 "abc\0"s
                                 "\0\0\0\0\x00\x00\x00\x00\x00\x20\x00\x20\x20\x02\xFF\xFE"s
                                 "\0\0\0\0\x00\x05\x00\x06\x00\x07\x00\x08\x00\x00"s;
    EXPECT_EQ(Compiled(source), Bytes(expected));
}

// Numbers are big-endian and the two flags take a byte each with a zero after it. The title "Hi"
// with its length byte is three bytes, so a zero precedes the position; items 300 is 01 2C.
TEST(DialogSource, DialogAndAlertTemplatesHoldTheirFields) {
    EXPECT_EQ(Compiled("'DLOG' 1 { rect 10 20 110 220 proc 5 visible true goaway false "
                       "refcon 7 items 300 title \"Hi\" position 10 }"),
              Bytes("\x00\x0A\x00\x14\x00\x6E\x00\xDC\x00\x05\x01\x00\x00\x00"
                    "\x00\x00\x00\x07\x01\x2C\x02Hi\x00\x00\x0A"s));
    // Left-out fields are zero, the kind the movable modal one; an odd title needs no pad.
    EXPECT_EQ(Compiled("'DLOG' 2 { title \"A\" }"),
              Bytes("\0\0\0\0\0\0\0\0\x00\x01\0\0\0\0\0\0\0\0\0\0\x01"
                    "A\0\0"s));
    // Fields may come in another order than they are stored: the rectangle is written first
    // although the source names items before it.
    EXPECT_EQ(Compiled("'ALRT' 3 { items -5 rect 1 2 3 4 stages $\"7654\" }"),
              Bytes("\x00\x01\x00\x02\x00\x03\x00\x04\xFF\xFB\x76\x54\x00\x00"s));
}

// Fields belong to their template: stages are refused in a 'DLOG' and a title in an 'ALRT'. The
// text of 256 characters is one more than a length byte can hold.
TEST(DialogSource, FaultsNameTheFileAndLine) {
    struct Row {
        std::string source;
        std::string message;
    } rows[] = {
        {"'DITL' 1 { knob 0 0 1 1 }", "unknown item kind 'knob'"},
        {"'DITL' 1 { button 0 0 1 }", "dialogs.r:1:"},
        {"'DITL' 1 { button 0 0 1 70000 \"x\" }", "coordinate out of range"},
        {"'DITL' 1 { static 0 0 1 1 \"" + std::string(256, 'x') + "\" }", "at most 255 characters"},
        {"'DITL' 1 { disabled 5 }", "expected an item kind"},
        {"'DLOG' 1 {\n rect 0 0 1 1 rect 0 0 1 1 }", "dialogs.r:2: field 'rect' given twice"},
        {"'DLOG' 1 { stages $\"0000\" }", "unknown field 'stages'"},
        {"'ALRT' 1 { title \"x\" }", "unknown field 'title'"},
        {"'ALRT' 1 { stages $\"00\" }", "stages are two hex bytes"},
        {"'DLOG' 1 { visible yes }", "true or false"},
        {"'DLOG' 1 { items 1 ", "expected a field name"},
    };
    for (const Row& row : rows)
        SourceTestSupport::ExpectRefused(row.source, "dialogs.r", row.message);
}

} // namespace
