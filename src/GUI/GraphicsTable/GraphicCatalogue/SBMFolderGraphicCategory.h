#pragma once
// A folder on disk seen as a category: its folders and containers as sub-categories, its
// picture files as graphics. Hidden entries, links, the special folders and files of formats
// the format table lacks are not listed.

#include "GUI/GraphicsTable/SCollectionCategory.h"

#include "Toolbox/MFileSpec.h"
#include "Toolbox/MFolderIterator.h"

class SBMCollectionGraphic;

class SBMFolderGraphicCategory : public SCollectionCategory {
public:
    explicit SBMFolderGraphicCategory(const HORef<MFileSpec>& folder);

    // The folder's name without a final ".aex".
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The generic folder's icon; a volume's root shows the hard disk, or the file server when
    // the volume reports a server.
    HORef<MIconSuite> GetIcon() const override;
    // A node for each entry that makes one. Failures of the file system are thrown.
    void LoadSubNodes() override;

    const HORef<MFileSpec>& GetFolder() const { return mFolder; }

    // The new node of the folder entry (the caller owns it), or null for an entry not listed.
    static SCollectionNode* MakeSubNode(const MFolderIterator& entry);
    // The new graphic node of a picture file, or of the container's entry of the name (its
    // first graphic when the name is null); null for a hidden file or link, a container
    // without the entry, and after a failure, which is logged.
    static SBMCollectionGraphic* MakeGraphicNode(const HORef<MFileSpec>& file, const char* name);
    // Attaches to the category the nodes MakeSubNode makes of the folder's entries.
    static void LoadFolder(SCollectionCategory& category, SInt16 volume, SInt32 folder);

private:
    HORef<MFileSpec> mFolder;
};
