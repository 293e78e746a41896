#pragma once
// One layout of the catalogue: a container entry (read without its data) and its file.

#include "GUI/GraphicsTable/SCollectionLayout.h"
#include "GUI/Serialization/SVexResourceModelData.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

class SBMLayoutNode : public SCollectionLayout {
public:
    SBMLayoutNode(const HORef<SVexResourceModelData>& entry, const HORef<MFileSpec>& file);

    // The entry's name without its 3-character ordering prefix; a name of 3 characters or
    // fewer is shown whole.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The full entry name, prefix included.
    unsigned char* GetDescriptorForLayoutSort(unsigned char* descriptor) const override;
    // The super nodes' keys, then the full entry name under "layn" and, when the node has a
    // file, the file under "layd".
    void MakeReference(MAERecord& record) const override;
    // The entry's data read from its file (the entry the node's reference resolves to), as a
    // new block the caller owns; null, logged, when the file or its entry cannot be read.
    Handle GetResource() const override;

    const HORef<SVexResourceModelData>& GetEntry() const { return mEntry; }
    const HORef<MFileSpec>& GetFile() const { return mFile; }

private:
    HORef<SVexResourceModelData> mEntry;
    HORef<MFileSpec> mFile;
};
