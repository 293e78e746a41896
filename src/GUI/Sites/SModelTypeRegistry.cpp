/*
 * Keeps two maps to the project types, one by file type code and one by extension, which
 * AddModelType fills and the lookups read. The first registry built publishes itself through a
 * static pointer, and the file dialog callbacks go through it on each call, so they answer false
 * while it is null. Catalogue positions lie outside the maps: one direction searches a resource,
 * the other reads a fixed table.
 */
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MNavProjectFilter.h"

#include <array>
#include <cstring>

SModelTypeRegistry* SModelTypeRegistry::sRegistry = nullptr;

namespace {

// The catalogue's order of the kinds.
constexpr std::array<OSType, SModelTypeRegistry::kCatalogueTypeCount> kFileTypes = {
    FourCC("BMSN"), FourCC("BMLH"), FourCC("BMCT"), FourCC("BMBC"), FourCC("BMGC"), FourCC("BMBN"),
    FourCC("BMPC"), FourCC("BMEN"), FourCC("BMCL"), FourCC("BMCR"), FourCC("BMLB"), FourCC("BMPH"),
    FourCC("BMEG"), FourCC("BMIN"), FourCC("BMTS"), FourCC("BMSB"), FourCC("BMMS")};

constexpr ResType kTypeNamesType = FourCC("TNm#");

// The file dialogs' default filter asks the registry through these.
bool HasExtension(const char* extension) {
    const SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    return registry != nullptr && registry->GetDocTypefromExtension(extension) != nullptr;
}

bool HasFileType(OSType fileType) {
    const SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    return registry != nullptr && registry->GetModelType(fileType) != nullptr;
}

} // namespace

SModelTypeRegistry::SModelTypeRegistry() {
    if (sRegistry == nullptr) sRegistry = this;
    MNavProjectFilter::InstallProjectTypes({HasExtension, HasFileType});
}

SModelTypeRegistry::~SModelTypeRegistry() {
    // Only the published registry clears the pointer, so destroying a second one leaves the first
    // reachable.
    if (sRegistry == this) sRegistry = nullptr;
}

SModelTypeRegistry* SModelTypeRegistry::TheRegistry() {
    return sRegistry;
}

void SModelTypeRegistry::AddModelType(const SModelType* type) {
    mFileTypes[type->GetFileType()] = type;
    mFileTypes[type->GetStationeryType()] = type;
    // The key is the buffer's address, not its text, so the buffer must last as long as the entry.
    if (type->GetFileExtension() != nullptr) mExtensions[type->GetFileExtension()] = type;
}

const SModelType* SModelTypeRegistry::GetModelType(OSType fileType) const {
    const auto found = mFileTypes.find(fileType);
    return found != mFileTypes.end() ? found->second : nullptr;
}

const SModelType* SModelTypeRegistry::GetDocTypefromExtension(const char* extension) const {
    if (extension == nullptr) return nullptr;
    // A map lookup would compare addresses, so the text is compared entry by entry.
    for (const auto& [own, type] : mExtensions)
        if (std::strcmp(own, extension) == 0) return type;
    return nullptr;
}

SInt32 SModelTypeRegistry::GetModelIndex(OSType fileType, SInt16 resourceID) const {
    Handle list = GetResource(kTypeNamesType, resourceID);
    if (list == nullptr || *list == nullptr) return -1;
    // Entries are four bytes each: 68 bytes make 17, and a trailing partial entry is dropped.
    const SInt32 count = SInt32(GetHandleSize(list) / 4);
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*list);
    SInt32 index = 0;
    while (index < count && ReadBE32(bytes + 4 * index) != fileType)
        ++index;
    return index;
}

OSType SModelTypeRegistry::GetIndexModel(SInt32 index, SInt16) const {
    return index >= 0 && index < kCatalogueTypeCount ? kFileTypes[size_t(index)] : 0;
}
