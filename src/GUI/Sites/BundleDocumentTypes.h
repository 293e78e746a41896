#pragma once
// The document types that the application declares, as its bundle's information dictionary
// lists them ("CFBundleDocumentTypes"): for each, its Mac file types ("CFBundleTypeOSTypes")
// and its file name extensions ("CFBundleTypeExtensions"), first the one that names it.

#include "Platform/Core/MacTypes.h"

#include <span>

struct BundleDocumentType {
    std::span<const FourCharCode> osTypes;
    std::span<const char* const> extensions;
};

std::span<const BundleDocumentType> MainBundleDocumentTypes();
