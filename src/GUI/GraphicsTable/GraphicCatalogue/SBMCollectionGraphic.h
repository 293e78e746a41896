#pragma once
// One graphic of a collection: the file that holds it (a picture file or a container file) and
// the record of its name, mask and category. Graphic nodes do not change once made; the file
// and the record are shared with whoever asks for them.

#include "GUI/GraphicsTable/SCollectionNode.h"
#include "GUI/Serialization/SVexResourceModelData.h"

#include "Toolbox/MFileSpec.h"

class SBMCollectionGraphic : public SCollectionNode {
public:
    SBMCollectionGraphic(const HORef<MFileSpec>& file, const HORef<SVexResourceModelData>& data);

    // The graphic's name.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The graphic's data as a new block the caller owns; none here.
    virtual Handle GetResource() const { return nullptr; }

    const HORef<SVexResourceModelData>& GetData() const { return mData; }
    const HORef<MFileSpec>& GetFileSpec() const { return mFile; }

private:
    HORef<MFileSpec> mFile;
    HORef<SVexResourceModelData> mData;
};
