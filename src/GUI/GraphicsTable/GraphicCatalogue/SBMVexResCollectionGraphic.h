#pragma once
// A graphic kept as an entry of a graphics container file.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"

class SBMVexResCollectionGraphic : public SBMCollectionGraphic {
public:
    static constexpr SInt16 kIconFamily = 171;

    using SBMCollectionGraphic::SBMCollectionGraphic;

    // The application's icon family of container graphics.
    HORef<MIconSuite> GetIcon() const override;
};
