#pragma once
// The picture files the catalogue lists as graphics, by Finder type or name extension, and the
// special folders it never lists.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

struct SGraphicFormat {
    OSType type;
    UInt16 category;        // the picture kind the picture loader takes
    UInt16 mask;            // 0x4000 a bitmap picture, 0x0400 an EPS picture
    SInt16 descriptionItem; // of 'STR#' 1004
    const char* extension;
};

constexpr std::size_t kFormatCount = 13;
extern const SGraphicFormat sFormatTable[kFormatCount];

// The desktop, the trash and the temporary items.
constexpr std::size_t kInvisibleFolderCount = 3;
extern const OSType sInvisibleFolderTypes[kInvisibleFolderCount];

// The Finder type of graphics container files, and the items of 'STR#' 1004 that describe a
// container and a file of no listed format.
constexpr OSType kGraphicsContainerType = FourCC("GRFX");
constexpr SInt16 kContainerDescriptionItem = 11;
constexpr SInt16 kUnknownDescriptionItem = 10;
constexpr SInt16 kGraphicsStringsID = 1004;
