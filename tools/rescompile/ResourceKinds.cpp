/*
 * Turns one parsed definition into the bytes its resource will hold. ResourceData chooses the
 * encoder, looking at hexBytes before the type, and returns what that encoder builds. Items that
 * break a limit of the format end in a CompileError carrying the definition's file and line, so
 * bad input gives no partial data.
 */
#include "rescompile/ResourceKinds.h"

#include "rescompile/BitmapKinds.h"

namespace ResourceCompiler {
namespace {

// Takes the bytes from the highest down, so 0x53545223 reads as STR# on any host byte order.
std::string TypeText(ResType type) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += char(type >> shift);
    return text;
}

std::vector<UInt8> StringList(const ResourceDefinition& definition) {
    // The limit keeps the count positive when it is read as a signed 16-bit number.
    if (definition.items.size() > 32767)
        throw CompileError(definition.file, definition.line,
                           "a string list has at most 32767 strings");
    // High byte first: 300 strings give 0x01, 0x2C. An empty list is valid and consists of two
    // zero bytes.
    std::vector<UInt8> data{UInt8(definition.items.size() >> 8), UInt8(definition.items.size())};
    for (const std::string& item : definition.items) {
        // The length has one byte; 256 would be stored as 0 and the characters after it taken for
        // further lengths.
        if (item.size() > 255)
            throw CompileError(definition.file, definition.line,
                               "a string of a string list has at most 255 characters");
        data.push_back(UInt8(item.size()));
        data.insert(data.end(), item.begin(), item.end());
    }
    return data;
}

// Navigation's menu items: for each item, a creator code, a file type and a name.
std::vector<UInt8> NavMenuItems(const ResourceDefinition& definition) {
    // An empty list passes and gives no bytes at all.
    if (definition.items.size() % 3 != 0)
        throw CompileError(definition.file, definition.line,
                           "a menu item list holds a creator, a type and a name for each item");
    std::vector<UInt8> data;
    for (std::size_t at = 0; at < definition.items.size(); at += 3) {
        const std::string& creator = definition.items[at];
        const std::string& type = definition.items[at + 1];
        const std::string& name = definition.items[at + 2];
        if (creator.size() != 4 || type.size() != 4)
            throw CompileError(definition.file, definition.line,
                               "a menu item's creator and type have four characters");
        if (name.size() > 255)
            throw CompileError(definition.file, definition.line,
                               "a menu item's name has at most 255 characters");
        data.insert(data.end(), {0, 0});
        data.insert(data.end(), creator.begin(), creator.end());
        data.insert(data.end(), type.begin(), type.end());
        data.push_back(UInt8(name.size()));
        data.insert(data.end(), name.begin(), name.end());
        // Padding keeps every record the same size: a 10-character name gets 245 zeros. The check
        // above also keeps this unsigned subtraction from wrapping.
        data.insert(data.end(), 255 - name.size(), 0);
    }
    return data;
}

std::vector<UInt8> Bytes(const ResourceDefinition& definition) {
    std::vector<UInt8> data;
    for (const std::string& item : definition.items)
        data.insert(data.end(), item.begin(), item.end());
    return data;
}

} // namespace

std::vector<UInt8> ResourceData(const ResourceDefinition& definition) {
    // Must come before the type tests, so that a 'STR#' written as hex bytes is not encoded a
    // second time.
    if (definition.hexBytes) return Bytes(definition);
    if (definition.type == FourCC("STR#")) return StringList(definition);
    if (definition.type == FourCC("NavM")) return NavMenuItems(definition);
    if (IsBitmapKind(definition.type)) return BitmapData(definition);
    throw CompileError(definition.file, definition.line,
                       "no compiler for resources of type '" + TypeText(definition.type) + "'");
}

} // namespace ResourceCompiler
