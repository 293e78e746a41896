/*
 * Compiles 'PPob' layouts into a tagged stream and 'RidL' lists into a count and 32-bit ids. Body
 * takes the braces and picks the reader by type. Layout and Fields work by handing a word on: an
 * object's data has no end mark in the text, so Fields reads until a word that is not a field and
 * returns it for Layout to act on.
 */
#include "rescompile/LayoutSource.h"

#include <cctype>

namespace ResourceCompiler::LayoutSource {
namespace {

constexpr ResType kLayout = FourCC("PPob");
constexpr ResType kLinkList = FourCC("RidL");
// The test in Layout fails on reaching this depth, so at most 30 levels can be open at once.
constexpr int kMaxNesting = 31;

void Append(std::string& out, long long value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += char(UInt8(value >> shift));
}

bool StartsWord(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// A 32-bit value: four characters or a number.
long long LongValue(SourceReader& reader) {
    // The opening quote decides: 'pane' is read as four characters, while anything else must be a
    // number.
    if (reader.Peek() == '\'') return reader.Type();
    return reader.Number(-2147483648LL, 4294967295LL, "32-bit number");
}

// The data of one object: fields up to the next word that is not a field, which it answers
// (empty at the closing brace).
std::string Fields(SourceReader& reader, std::string& data) {
    for (;;) {
        char next = reader.Peek();
        if (next == '$') {
            data += reader.Hex();
            continue;
        }
        // This covers the closing brace and the end of the source. Layout looks at the same
        // character next and tells the two apart.
        if (!StartsWord(next)) return {};
        std::string field = reader.Word();
        if (field == "byte")
            Append(data, reader.Number(-128, 255, "byte"), 1);
        else if (field == "short")
            Append(data, reader.Number(-32768, 65535, "16-bit number"), 2);
        else if (field == "long")
            Append(data, LongValue(reader), 4);
        else if (field == "type")
            Append(data, reader.Type(), 4);
        else if (field == "bool") {
            std::string value = reader.Word();
            if (value != "true" && value != "false") reader.Fail("bool is true or false");
            Append(data, value == "true" ? 1 : 0, 1);
        } else if (field == "text") {
            std::string text = reader.Text();
            if (text.size() > 255) reader.Fail("a text field has at most 255 characters");
            // No padding follows a text, so later fields may fall on odd offsets: "Name" takes
            // five bytes.
            Append(data, static_cast<long long>(text.size()), 1);
            data += text;
        } else
            return field;
    }
}

std::string Layout(SourceReader& reader) {
    std::string out;
    Append(out, 2, 2);
    int depth = 0;
    bool objectBefore = false; // an object at this depth that 'begin' can belong to
    std::string word;
    for (;;) {
        // Empty means that no word was handed over by Fields, so the next one comes from the
        // reader.
        if (word.empty()) {
            if (reader.Peek() == '}') break;
            if (!StartsWord(reader.Peek())) reader.Fail("expected object, begin or end");
            word = reader.Word();
        }
        std::string item = word;
        word.clear();
        if (item == "object") {
            ResType classID = reader.Type();
            std::string data;
            word = Fields(reader, data);
            out += "objd";
            // The length counts the class id and the data but neither the tag nor itself. An
            // object with one long and one short has 6 bytes of data and stores 10. Collecting the
            // data apart makes the length known before it is written.
            Append(out, static_cast<long long>(data.size()) + 4, 4);
            Append(out, classID, 4);
            out += data;
            objectBefore = true;
        } else if (item == "begin") {
            if (!objectBefore) reader.Fail("begin without an object before it");
            if (++depth >= kMaxNesting) reader.Fail("sub-objects nested too deeply");
            out += "begs";
            // The new level has no object yet, so a second "begin" directly after this one is
            // refused.
            objectBefore = false;
        } else if (item == "end") {
            // The test sees the depth before it is lowered, so an "end" at the outermost level
            // fails.
            if (depth-- == 0) reader.Fail("end without begin");
            out += "ends";
            // The object that owned the closed group is again the last one at this level.
            objectBefore = true;
        } else {
            reader.Fail("unknown word '" + item + "' in a layout");
        }
    }
    // The closing brace leaves the loop at whatever depth it stands, so open groups are caught
    // here.
    if (depth != 0) reader.Fail("begin without end");
    out += "end.";
    return out;
}

std::string LinkList(SourceReader& reader) {
    std::string ids;
    long long count = 0;
    while (reader.Peek() != '}') {
        if (reader.Peek() == '\0') reader.Fail("'}' missing");
        // Each id takes four bytes in either form: 'OKbt' as its characters, 1000 as 00 00 03 E8.
        Append(ids, LongValue(reader), 4);
        if (++count > 32767) reader.Fail("a link list has at most 32767 ids");
        if (reader.Peek() == ',') reader.Expect(',', "','");
    }
    std::string out;
    Append(out, count, 2);
    return out + ids;
}

} // namespace

bool IsLayoutType(ResType type) {
    return type == kLayout || type == kLinkList;
}

std::string Body(SourceReader& reader, ResType type) {
    reader.Expect('{', "'{'");
    std::string bytes = type == kLayout ? Layout(reader) : LinkList(reader);
    reader.Expect('}', "'}'");
    return bytes;
}

} // namespace ResourceCompiler::LayoutSource
