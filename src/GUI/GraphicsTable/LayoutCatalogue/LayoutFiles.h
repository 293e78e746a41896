#pragma once
// What the layout catalogue's categories share: the kinds of items in a layout folder and the
// reading of a layout file's entries.

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/Serialization/SVexResourceModelData.h"
#include "GUI/Sites/SModelType.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MFolderIterator.h"

#include <functional>
#include <vector>

namespace LayoutFiles {

constexpr const char* kLogSource = "GUI/Graphics Table/SBMLayoutCollection";
// A collection's or project type's folder that is missing and cannot be made (a read-only
// install): logged, and the category lists nothing.
constexpr int kFolderNotMadeLine = 660;

// Makes the folder when it is missing; false, logged, when it cannot be made.
bool MakeFolder(const MFileSpec& folder);
// Whether the item is there and is a folder.
bool IsFolder(const MFileSpec& folder);

// The Finder types of files that hold several layouts.
bool IsLayoutSetType(OSType fileType);
// The registered project type of a file type or of a name's extension, or null.
const SModelType* TypeOfFileType(OSType fileType);
const SModelType* TypeOfExtension(const MFileSpec& file);
bool HasExtension(const MFileSpec& file);

OSType FinderTypeOf(MFolderIterator& item);
HORef<MFileSpec> SpecOf(const MFolderIterator& item);

// The file's entries, names and words only; with a name only the first, under that name.
// Raises the reader's failures.
std::vector<HORef<SVexResourceModelData>> ReadEntries(const MFileSpec& file,
                                                      const char* name = nullptr);
// Attaches one layout node per entry to the category, in layout-sort mode.
void AttachLayouts(SCollectionCategory& category,
                   const std::vector<HORef<SVexResourceModelData>>& entries,
                   const HORef<MFileSpec>& file);

// Walks a layout folder: sub folders become folder categories, layout sets file categories,
// and every other file goes to the caller.
void WalkFolder(SCollectionCategory& category, const MFileSpec& folder,
                const std::function<void(MFolderIterator& item)>& otherFile);

} // namespace LayoutFiles
