#pragma once
// One graphic of a collection: the file that holds it (a picture file or a container file) and
// the record of its name, mask and category. Graphic nodes do not change once made; the file
// and the record are shared with whoever asks for them. A graphic node is handed around as a
// reference record of its name ('gran', text), file ('graf', a file specification), mask ('gram')
// and category ('grac'), from which a node of the same graphic is made again.

#include "GUI/GraphicsTable/SCollectionNode.h"
#include "GUI/Serialization/SVexResourceModelData.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Toolbox/MFileSpec.h"

class SBMCollectionGraphic : public SCollectionNode {
public:
    static constexpr AEKeyword keyGraphicName = FourCC("gran");
    static constexpr AEKeyword keyGraphicFile = FourCC("graf");
    static constexpr AEKeyword keyGraphicMask = FourCC("gram");
    static constexpr AEKeyword keyGraphicCategory = FourCC("grac");

    SBMCollectionGraphic(const HORef<MFileSpec>& file, const HORef<SVexResourceModelData>& data);
    // The graphic a reference record names; a null descriptor names one without file or name,
    // and keys other than the graphic's are passed over. Failures of the Apple Event Manager
    // (a descriptor that is no record, an item that cannot be fetched or coerced) are thrown as
    // the framework's exception with its error; a file item that is no whole specification
    // with a name that fits is thrown as errAECorruptData.
    explicit SBMCollectionGraphic(const AEDesc& reference);

    // The graphic's name.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The ancestors' items, then the graphic's name, file (none without one), mask and category.
    void MakeReference(MAERecord& record) const override;
    // The graphic's data as a new block the caller owns; none here.
    virtual Handle GetResource() const { return nullptr; }

    const HORef<SVexResourceModelData>& GetData() const { return mData; }
    const HORef<MFileSpec>& GetFileSpec() const { return mFile; }

private:
    HORef<MFileSpec> mFile;
    HORef<SVexResourceModelData> mData;
};
