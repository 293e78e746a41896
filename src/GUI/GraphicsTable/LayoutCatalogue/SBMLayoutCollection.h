#pragma once
// A layout collection read from a folder beside the application: the ready-made layouts in the
// folder named by 'STR ' 1003, the blank layouts in "Blanks". The folder is made when missing.

#include "GUI/GraphicsTable/SLayoutCollection.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

class SBMLayoutCollection : public SLayoutCollection {
public:
    static constexpr SInt16 kLayoutsFolderNameID = 1003;

    // The application's own file and the collection's id; an unknown id is logged and gives a
    // collection without a folder.
    SBMLayoutCollection(const MFileSpec& application, COLLECTION_ID id);

    // The folder's name.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // One category per project type the catalogue lists.
    void LoadSubNodes() override;

    const HORef<MFileSpec>& GetFolder() const { return mFolder; }

private:
    HORef<MFileSpec> mFolder;
};
