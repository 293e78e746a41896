/*
 * Identifies a mounted volume by its root folder, so two collections match when their folder
 * specifications do.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVolumeGraphicCollection.h"

namespace {

// The File Manager gives every volume's root directory this ID.
constexpr SInt32 kRootDirID = 2;

} // namespace

SBMVolumeGraphicCollection::SBMVolumeGraphicCollection(SInt16 volume)
    : SBMFolderGraphicCollection(false, new MFileSpec(nullptr, kRootDirID, volume), false) {}

bool SBMVolumeGraphicCollection::operator!=(const SBMVolumeGraphicCollection& other) const {
    return *GetFolder() != *other.GetFolder();
}
