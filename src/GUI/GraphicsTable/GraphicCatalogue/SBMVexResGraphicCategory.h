#pragma once
// A graphics container file seen as a category of its graphic entries; it has no
// sub-categories.

#include "GUI/GraphicsTable/SCollectionCategory.h"

#include "Toolbox/MFileSpec.h"

class SBMVexResGraphicCategory : public SCollectionCategory {
public:
    explicit SBMVexResGraphicCategory(const HORef<MFileSpec>& container);

    // The file's name without a final ".aex", or ".gfx" unless it is "Basic Shapes.gfx".
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The generic folder's icon.
    HORef<MIconSuite> GetIcon() const override;
    // A node for each graphic entry. A container that cannot be opened or whose header is bad
    // is thrown; damage further on only shortens the list.
    void LoadSubNodes() override;

    const HORef<MFileSpec>& GetContainer() const { return mContainer; }

private:
    HORef<MFileSpec> mContainer;
};
