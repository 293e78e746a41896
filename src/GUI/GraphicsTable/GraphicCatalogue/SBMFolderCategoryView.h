#pragma once
// The category view of a collection folder: the folder's entries as its categories and
// graphics, and the containers of the folder's borders, backgrounds and basic shapes.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCategoryView.h"

class SBMFolderCategoryView : public SBMGraphicCategoryView {
public:
    // Items of 'STR#' 1004: the names of the borders, basic shapes and backgrounds.
    static constexpr SInt16 kBordersItem = 1;
    static constexpr SInt16 kBasicShapesItem = 2;
    static constexpr SInt16 kBackgroundsItem = 3;

    explicit SBMFolderCategoryView(const HORef<MFileSpec>& folder);

    // The folder's name.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // Lists the folder as a folder category does; failures of the file system are thrown.
    void LoadSubNodes() override;
    // The container category of the site's kind, its container made empty when missing.
    NodeList::const_iterator GetSiteSpecialCategory(const SSite& site) override;
    // The category of a folder or container inside the collection folder, walking up its
    // folders; failures of the file system are thrown.
    NodeList::const_iterator FindCategory(const MFileSpec& spec) override;

    const HORef<MFileSpec>& GetFolder() const { return mFolder; }

private:
    HORef<MFileSpec> mFolder;
};
