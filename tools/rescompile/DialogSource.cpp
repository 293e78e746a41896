/*
 * Compiles the bodies of 'DLOG', 'ALRT' and 'DITL' resources into big-endian records. Body takes
 * the braces and hands what is between them to the reader for the type. Dialogs and alerts share
 * ReadWindowFields, which gathers the fields in whatever order they come, so that the record can
 * then be written in its fixed order. Item lists are written as they are read, with the count put
 * in front at the end.
 */
#include "rescompile/DialogSource.h"

#include <cctype>
#include <map>

namespace ResourceCompiler::DialogSource {
namespace {

constexpr ResType kDialog = FourCC("DLOG");
constexpr ResType kAlert = FourCC("ALRT");
constexpr ResType kItemList = FourCC("DITL");

// Writes the low bytes of value, highest first; a negative value comes out in two's complement.
// Append(out, -2, 2) gives 0xFF 0xFE.
void Append(std::string& out, long long value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += char(UInt8(value >> shift));
}

bool StartsWord(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

SInt16 Coordinate(SourceReader& reader) {
    return SInt16(reader.Number(-32768, 32767, "coordinate"));
}

void AppendRect(SourceReader& reader, std::string& out) {
    for (int i = 0; i < 4; ++i)
        Append(out, Coordinate(reader), 2);
}

bool Truth(SourceReader& reader) {
    std::string value = reader.Word();
    if (value != "true" && value != "false") reader.Fail("a truth value is true or false");
    return value == "true";
}

// The fields of a 'DLOG' or 'ALRT', each word once, in any order.
struct WindowFields {
    // Four 16-bit zeros, so a record without "rect" still has its full eight bytes.
    std::string rect = std::string(8, '\0');
    long long proc = 1;
    bool visible = false;
    bool goAway = false;
    long long refCon = 0;
    long long items = 0;
    std::string title;
    std::string stages = std::string(2, '\0');
    long long position = 0;
};

WindowFields ReadWindowFields(SourceReader& reader, bool alert) {
    WindowFields fields;
    std::map<std::string, bool> seen;
    while (reader.Peek() != '}') {
        // The end of the source is no letter either, so an unclosed body stops here instead of
        // looping.
        if (!StartsWord(reader.Peek())) reader.Fail("expected a field name");
        const std::string word = reader.Word();
        // Looking up a new word enters it as false, so the first use passes and the second fails.
        if (seen[word]) reader.Fail("field '" + word + "' given twice");
        seen[word] = true;
        if (word == "rect") {
            // The default zeros must go first, because AppendRect adds to the end and the
            // rectangle would otherwise take 16 bytes.
            fields.rect.clear();
            AppendRect(reader, fields.rect);
        } else if (word == "items") {
            fields.items = reader.ID();
        } else if (word == "position") {
            fields.position = reader.Number(0, 65535, "position");
        } else if (alert && word == "stages") {
            fields.stages = reader.Hex();
            if (fields.stages.size() != 2) reader.Fail("stages are two hex bytes");
        } else if (!alert && word == "proc") {
            fields.proc = reader.Number(-32768, 32767, "window kind");
        } else if (!alert && word == "visible") {
            fields.visible = Truth(reader);
        } else if (!alert && word == "goaway") {
            fields.goAway = Truth(reader);
        } else if (!alert && word == "refcon") {
            // The range spans signed and unsigned 32-bit values. Both -1 and 4294967295 are stored
            // as four 0xFF bytes.
            fields.refCon = reader.Number(-2147483648LL, 4294967295LL, "reference value");
        } else if (!alert && word == "title") {
            fields.title = reader.Text();
            // The length is stored in one byte, which holds no more than 255.
            if (fields.title.size() > 255) reader.Fail("a title has at most 255 characters");
        } else {
            reader.Fail("unknown field '" + word + "'");
        }
    }
    return fields;
}

std::string Dialog(SourceReader& reader) {
    WindowFields fields = ReadWindowFields(reader, false);
    std::string out = fields.rect;
    Append(out, fields.proc, 2);
    // Each truth value fills the high byte of a 16-bit field, so a zero byte follows it.
    Append(out, fields.visible ? 1 : 0, 1);
    Append(out, 0, 1);
    Append(out, fields.goAway ? 1 : 0, 1);
    Append(out, 0, 1);
    Append(out, fields.refCon, 4);
    Append(out, fields.items, 2);
    Append(out, static_cast<long long>(fields.title.size()), 1);
    out += fields.title;
    // The position must start at an even offset. The fields before the title's length byte take 20
    // bytes, so "Edit" ends at 25 and gets a zero, while "Print" ends at 26 and gets none.
    if (out.size() % 2 != 0) out += '\0';
    Append(out, fields.position, 2);
    return out;
}

// The record is always 14 bytes: 8 for the rectangle and 2 each for the item list, the stages and
// the position.
std::string Alert(SourceReader& reader) {
    WindowFields fields = ReadWindowFields(reader, true);
    std::string out = fields.rect;
    Append(out, fields.items, 2);
    out += fields.stages;
    Append(out, fields.position, 2);
    return out;
}

// The item type codes of an item list.
const std::map<std::string, UInt8>& ItemKinds() {
    static const std::map<std::string, UInt8> kinds{
        {"user", 0},   {"button", 4}, {"checkbox", 5}, {"radio", 6},    {"control", 7},
        {"static", 8}, {"edit", 16},  {"icon", 32},    {"picture", 64},
    };
    return kinds;
}

std::string ItemList(SourceReader& reader) {
    std::string items;
    long long count = 0;
    while (reader.Peek() != '}') {
        if (!StartsWord(reader.Peek())) reader.Fail("expected an item kind");
        std::string word = reader.Word();
        UInt8 disabled = 0;
        // The word is a prefix and not a kind, so another word must follow it. A second "disabled"
        // would fail as an unknown kind.
        if (word == "disabled") {
            disabled = 0x80;
            if (!StartsWord(reader.Peek())) reader.Fail("expected an item kind");
            word = reader.Word();
        }
        auto kind = ItemKinds().find(word);
        if (kind == ItemKinds().end()) reader.Fail("unknown item kind '" + word + "'");
        if (++count > 32767) reader.Fail("an item list has at most 32767 items");
        Append(items, 0, 4); // room for the handle or procedure, filled when the dialog is made
        AppendRect(reader, items);
        // The disabled flag shares the byte with the kind: a disabled "edit" is 16 | 0x80 = 0x90.
        Append(items, kind->second | disabled, 1);
        // Taken without the disabled flag, so that the choice of data below is the same for
        // enabled and disabled items.
        const UInt8 type = kind->second;
        std::string data;
        if (type >= 4 && type <= 6) {
            data = reader.Text();
        } else if (type == 8 || type == 16) {
            data = reader.Text();
        } else if (type == 7 || type == 32 || type == 64) {
            // The id is the item's data, so its length byte becomes 2. A "user" item takes none of
            // these branches and gets length 0.
            Append(data, reader.ID(), 2);
        }
        if (data.size() > 255) reader.Fail("an item's text has at most 255 characters");
        Append(items, static_cast<long long>(data.size()), 1);
        items += data;
        // The zero keeps the next item at an even offset and is not counted in the length byte.
        // "One" makes an item of 14 + 3 + 1 = 18 bytes, with the length byte still 3.
        if (data.size() % 2 != 0) items += '\0';
        if (reader.Peek() == ',') reader.Expect(',', "','");
    }
    std::string out;
    // The stored number is one less than the count, so it can only be written after the loop. One
    // item gives 0, and an empty list gives -1, the bytes 0xFF 0xFF.
    Append(out, count - 1, 2);
    return out + items;
}

} // namespace

bool IsDialogType(ResType type) {
    return type == kDialog || type == kAlert || type == kItemList;
}

std::string Body(SourceReader& reader, ResType type) {
    reader.Expect('{', "'{'");
    std::string bytes = type == kDialog  ? Dialog(reader)
                        : type == kAlert ? Alert(reader)
                                         : ItemList(reader);
    reader.Expect('}', "'}'");
    return bytes;
}

} // namespace ResourceCompiler::DialogSource
