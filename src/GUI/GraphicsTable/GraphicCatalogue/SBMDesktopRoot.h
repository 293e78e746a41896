#pragma once
// The user's desktop folder seen as a category; a desktop that is missing is not made.

#include "GUI/GraphicsTable/SCollectionCategory.h"

class SBMDesktopRoot : public SCollectionCategory {
public:
    static constexpr SInt16 kNameItem = 7; // of 'STR#' 1004

    SBMDesktopRoot() : SCollectionCategory(true) {}

    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The desktop's icon.
    HORef<MIconSuite> GetIcon() const override;
    // The desktop's entries as a folder lists them; a failure is logged and ends the list.
    void LoadSubNodes() override;
};
