#pragma once
// The document types the application declares, as its bundle's information lists them. Here
// they are the 'STR#' resource kDocumentTypesID of the application's resources, one string a
// type: the Mac file type's four characters, a blank and the file name extension without its
// dot ("BMSN psn").

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace LaunchServices {

constexpr SInt16 kDocumentTypesID = 1130;

struct DocumentType {
    OSType fileType;
    std::string extension;
};

// The types of a string list's bytes. A list cut short yields the strings before the cut; a
// string that is not a type, a blank and an extension of letters and digits is skipped.
std::vector<DocumentType> ParseDocumentTypes(const UInt8* bytes, std::size_t size);

// The types of the resource in the current resource chain; none without it.
std::vector<DocumentType> ReadDocumentTypes();

// Makes files of those extensions that have no sidecar show their type and the creator, as the
// old platform typed them from the bundle; answers the number of types.
std::size_t RegisterDocumentTypes(OSType creator);

} // namespace LaunchServices
