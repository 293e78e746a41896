#pragma once
// A graphic kept as an entry of a graphics container file.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"

class SBMVexResCollectionGraphic : public SBMCollectionGraphic {
public:
    static constexpr SInt16 kIconFamily = 171;

    using SBMCollectionGraphic::SBMCollectionGraphic;

    // The application's icon family of container graphics.
    HORef<MIconSuite> GetIcon() const override;
    // The data block of the container's first graphic entry stored under the graphic's name,
    // read afresh; none when no entry matches or the container cannot be read.
    Handle GetResource() const override;
};
