/*
 * Turns the strings of a 'STR#' resource into pairs of file type and extension, which can then be
 * registered with the file layer under a creator. The bytes are parsed apart from the resource
 * lookup, and a missing or empty resource gives no pairs.
 */
#include "Platform/Navigation/DocumentTypes.h"

#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <cctype>

namespace {

bool IsExtension(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
    return true;
}

} // namespace

std::vector<LaunchServices::DocumentType> LaunchServices::ParseDocumentTypes(const UInt8* bytes,
                                                                             std::size_t size) {
    std::vector<DocumentType> types;
    if (bytes == nullptr || size < 2) return types;
    // The count is big-endian: bytes 0x01 0x02 mean 258. The loop also stops where the bytes end.
    const std::size_t count = std::size_t(bytes[0]) << 8 | bytes[1];
    std::size_t at = 2;
    for (std::size_t index = 0; index < count && at < size; ++index) {
        const std::size_t length = bytes[at++];
        // A string running past the end stops the parsing; pairs already read are kept.
        if (length > size - at) break;
        const std::string text(reinterpret_cast<const char*>(bytes + at), length);
        at += length;
        // The form is "TEXT txt": four type characters, a space, a letters-and-digits extension.
        // Other strings are skipped singly.
        if (text.size() < 6 || text[4] != ' ' || !IsExtension(text.substr(5))) continue;
        OSType type = 0;
        // The first character lands in the high byte: "TEXT" becomes 0x54455854.
        for (int c = 0; c < 4; ++c)
            type = type << 8 | static_cast<UInt8>(text[std::size_t(c)]);
        types.push_back(DocumentType{type, text.substr(5)});
    }
    return types;
}

std::vector<LaunchServices::DocumentType> LaunchServices::ReadDocumentTypes() {
    Handle list = GetResource(FourCC("STR#"), kDocumentTypesID);
    if (list == nullptr || *list == nullptr) return {};
    return ParseDocumentTypes(reinterpret_cast<const UInt8*>(*list),
                              std::size_t(GetHandleSize(list)));
}

std::size_t LaunchServices::RegisterDocumentTypes(OSType creator) {
    const std::vector<DocumentType> types = ReadDocumentTypes();
    for (const DocumentType& type : types)
        Files::SetExtensionFileType(type.extension, type.fileType, creator);
    return types.size();
}
