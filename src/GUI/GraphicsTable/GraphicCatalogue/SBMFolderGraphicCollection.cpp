#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderCategoryView.h"

#include "Platform/Resources/MacResources.h"

SBMFolderGraphicCollection::SBMFolderGraphicCollection(unsigned char permanent,
                                                       const HORef<MFileSpec>& folder,
                                                       unsigned char relativePaths)
    : SBMGraphicCollection(permanent != 0, new SBMFolderCategoryView(folder)), mFolder(folder),
      mRelativePaths(relativePaths != 0) {
    try {
        Str255 name;
        GetIndString(name, kStringsID, kTableNameIndex);
        if (name[0] == 0 || !mFolder->Exists() || !mFolder->IsFolder()) return;
        ParseCollectionTable(MFileSpec(name, mFolder->GetDirID(), mFolder->Volume()));
    } catch (...) {
        // No table: the collection knows no collection ids.
    }
}
