#include "rescompile/ResourceKinds.h"

#include "rescompile/BitmapKinds.h"

namespace ResourceCompiler {
namespace {

std::string TypeText(ResType type) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += char(type >> shift);
    return text;
}

std::vector<UInt8> StringList(const ResourceDefinition& definition) {
    if (definition.items.size() > 32767)
        throw CompileError(definition.file, definition.line,
                           "a string list has at most 32767 strings");
    std::vector<UInt8> data{UInt8(definition.items.size() >> 8), UInt8(definition.items.size())};
    for (const std::string& item : definition.items) {
        if (item.size() > 255)
            throw CompileError(definition.file, definition.line,
                               "a string of a string list has at most 255 characters");
        data.push_back(UInt8(item.size()));
        data.insert(data.end(), item.begin(), item.end());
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
    if (definition.hexBytes) return Bytes(definition);
    if (definition.type == FourCC("STR#")) return StringList(definition);
    if (IsBitmapKind(definition.type)) return BitmapData(definition);
    throw CompileError(definition.file, definition.line,
                       "no compiler for resources of type '" + TypeText(definition.type) + "'");
}

} // namespace ResourceCompiler
