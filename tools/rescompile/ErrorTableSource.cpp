/*
 * Compiles the text of an 'ERR#' table into records of 8 bytes, in the order written. No count is
 * stored, so an empty body gives no bytes.
 */
#include "rescompile/ErrorTableSource.h"

namespace ResourceCompiler::ErrorTableSource {
namespace {

constexpr ResType kErrorTable = FourCC("ERR#");

void Append(std::string& out, long long value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += char(UInt8(value >> shift));
}

} // namespace

bool IsErrorTableType(ResType type) {
    return type == kErrorTable;
}

std::string Body(SourceReader& reader) {
    reader.Expect('{', "'{'");
    std::string out;
    while (reader.Peek() != '}') {
        if (reader.Peek() == '\0') reader.Fail("'}' missing");
        Append(out, reader.Number(-2147483648LL, 2147483647LL, "error code"), 4);
        Append(out, reader.ID(), 2);
        // With this the record is complete: -108 1060 1 becomes FF FF FF 94, 04 24, 00 01.
        Append(out, reader.Number(1, 32767, "string index"), 2);
        if (reader.Peek() == ',') reader.Expect(',', "','");
    }
    reader.Expect('}', "'}'");
    return out;
}

} // namespace ResourceCompiler::ErrorTableSource
