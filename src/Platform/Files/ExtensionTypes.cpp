/*
 * Keeps one table from a name's extension to a file type and creator, filled with the built-in
 * pairs on first use and changed through Files::SetExtensionFileType. Extensions are lowercased
 * both when stored and when looked up, so case doesn't matter. Results are copied out while mLock
 * is held, so no caller keeps a reference into the map.
 */
#include "Platform/Files/ExtensionTypes.h"

#include "Platform/Files/Files.h"

#include <cctype>

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char past 127 can be
    // negative, hence the cast.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Known {
    const char* extension;
    OSType type;
};

constexpr Known kKnown[] = {
    {"txt", FourCC("TEXT")},  {"text", FourCC("TEXT")}, {"csv", FourCC("TEXT")},
    {"tab", FourCC("TEXT")},  {"html", FourCC("TEXT")}, {"htm", FourCC("TEXT")},
    {"xml", FourCC("TEXT")},  {"jpg", FourCC("JPEG")},  {"jpeg", FourCC("JPEG")},
    {"png", FourCC("PNGf")},  {"gif", FourCC("GIFf")},  {"tif", FourCC("TIFF")},
    {"tiff", FourCC("TIFF")}, {"bmp", FourCC("BMPf")},  {"pct", FourCC("PICT")},
    {"pict", FourCC("PICT")}, {"eps", FourCC("EPSF")},  {"pdf", FourCC("PDF ")},
    {"rsrc", FourCC("rsrc")},
};

} // namespace

ExtensionTypes& ExtensionTypes::Get() {
    static ExtensionTypes types;
    return types;
}

ExtensionTypes::ExtensionTypes() {
    for (const Known& known : kKnown)
        mTypes[known.extension] = {known.type, 0};
}

void ExtensionTypes::Lookup(const std::string& diskName, OSType& fileType, OSType& creator) {
    fileType = creator = 0;
    std::string::size_type dot = diskName.rfind('.');
    // Only the text after the last dot counts: "a.b.GIF" looks up "gif". A name such as ".txt" or
    // "notes." has no extension, so both results stay 0.
    if (dot == std::string::npos || dot == 0 || dot + 1 == diskName.size()) return;
    std::lock_guard<std::mutex> lock(mLock);
    auto found = mTypes.find(Lower(diskName.substr(dot + 1)));
    if (found == mTypes.end()) return;
    fileType = found->second.first;
    creator = found->second.second;
}

void ExtensionTypes::Set(const std::string& extension, OSType fileType, OSType creator) {
    std::lock_guard<std::mutex> lock(mLock);
    // An existing entry is replaced. The extension must come without its dot, since Lookup
    // searches for the text after it.
    mTypes[Lower(extension)] = {fileType, creator};
}

std::string ExtensionTypes::ExtensionOf(OSType fileType) {
    std::lock_guard<std::mutex> lock(mLock);
    // The map runs in alphabetical order, so of several matches the first wins: with the built-in
    // table, TEXT gives "csv".
    for (const auto& [extension, types] : mTypes)
        if (types.first == fileType) return extension;
    return {};
}

std::vector<std::string> ExtensionTypes::Extensions() {
    std::lock_guard<std::mutex> lock(mLock);
    std::vector<std::string> extensions;
    for (const auto& entry : mTypes)
        extensions.push_back(entry.first);
    return extensions;
}

void Files::SetExtensionFileType(const std::string& extension, OSType fileType, OSType creator) {
    ExtensionTypes::Get().Set(extension, fileType, creator);
}
