/*
 * Compiles the text of a 'DTF#' table into a count and two bytes per entry. Body reads the entries
 * between the braces, taking a date word and then a time word for each, and puts the count in
 * front once it is known.
 */
#include "rescompile/DateTimeFormatSource.h"

namespace ResourceCompiler::DateTimeFormatSource {
namespace {

constexpr ResType kDateTimeFormats = FourCC("DTF#");

char DateForm(SourceReader& reader) {
    const std::string word = reader.Word();
    if (word == "short") return 0;
    if (word == "long") return 1;
    if (word == "abbreviated") return 2;
    reader.Fail("a date form is short, long or abbreviated, not " + word);
}

char TimeForm(SourceReader& reader) {
    const std::string word = reader.Word();
    if (word == "minutes") return 0;
    if (word == "seconds") return 1;
    reader.Fail("a time form is minutes or seconds, not " + word);
}

} // namespace

bool IsDateTimeFormatType(ResType type) {
    return type == kDateTimeFormats;
}

std::string Body(SourceReader& reader) {
    reader.Expect('{', "'{'");
    std::string entries;
    size_t count = 0;
    while (reader.Peek() != '}') {
        // Without this test an unclosed body would be read on as if another date form followed.
        if (reader.Peek() == '\0') reader.Fail("'}' missing");
        entries += DateForm(reader);
        entries += TimeForm(reader);
        if (++count > 32767) reader.Fail("a format table has at most 32767 entries");
        if (reader.Peek() == ',') reader.Expect(',', "','");
    }
    reader.Expect('}', "'}'");
    // The high byte goes first: 300 entries begin with the bytes 0x01 0x2C.
    return std::string{char(UInt8(count >> 8)), char(UInt8(count))} + entries;
}

} // namespace ResourceCompiler::DateTimeFormatSource
