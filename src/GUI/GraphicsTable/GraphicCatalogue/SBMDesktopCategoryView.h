#pragma once
// The category view of the desktop collection: one category, the user's desktop.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCategoryView.h"

class SBMDesktopCategoryView : public SBMGraphicCategoryView {
public:
    // The desktop's name, as its root category has it.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The desktop's root category.
    void LoadSubNodes() override;
    // The desktop has no special categories: never found.
    NodeList::const_iterator GetSiteSpecialCategory(const SSite& site) override;
    // The category of a folder below the desktop folder, walking up its folders; any failure
    // finds nothing.
    NodeList::const_iterator FindCategory(const MFileSpec& spec) override;
};
