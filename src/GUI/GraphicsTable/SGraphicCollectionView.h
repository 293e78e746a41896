#pragma once
// The root category through which a graphics collection shows its graphics in the browser.

#include "GUI/GraphicsTable/SCollectionCategory.h"

class SGraphicCollectionView : public SCollectionCategory {
public:
    SGraphicCollectionView() : SCollectionCategory(true) {}

    // The empty name.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        descriptor[0] = 0;
        return descriptor;
    }
};
