#pragma once
// A project type's folder in a layout collection's folder, named by the type's catalogue name
// and made when missing.

#include "GUI/GraphicsTable/SDocTypeCategory.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

class SBMDocTypeCategory : public SDocTypeCategory {
public:
    // The collection's folder given by its directory id and volume.
    SBMDocTypeCategory(const SModelType* type, SInt32 collectionDirID, SInt16 volume);

    // Sub folders, layout sets, and the entries of every file of a project type's file type or
    // with an extension, as layouts.
    void LoadSubNodes() override;
    SInt32 GetDefaultSubCategory() const override;

    // Empty for a type the catalogue does not list.
    const HORef<MFileSpec>& GetFolder() const { return mFolder; }

private:
    HORef<MFileSpec> mFolder;
};
