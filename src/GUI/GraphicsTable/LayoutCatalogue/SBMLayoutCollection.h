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

    // The block of that type and id of the referenced entry of the "layd" file, read with its
    // tagged items; "layt" sets the default project type. Empty without a folder, a file, such
    // an entry or such a block.
    HORef<SHGlobal> ResolveReference(const AEDesc& record, UInt32 blockType,
                                     UInt32 blockID) override;
    // A new model of the default project type (after the keys have set it) and the card type
    // of new projects, into which the referenced entry of the "layd" file is read: a project
    // entry by the type's project reader, any other by its layout reader under the wanted
    // name. A calendar file's layout is brought to its year and expanded, and the expansion's
    // answer goes to *calendarExpanded (when given; false otherwise). The entry's 'Ppvi' 128
    // sets the preview background. Without such an entry the model stays blank; without a
    // folder or a default type the answer is empty. A file or stream that cannot be read
    // raises its failure.
    HORef<SQuilloryModel> ResolveReference(const AEDesc& record, bool* calendarExpanded) override;

    const HORef<MFileSpec>& GetFolder() const { return mFolder; }

private:
    HORef<MFileSpec> mFolder;
};
