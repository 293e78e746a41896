#pragma once
// A catalogue category handed to the project chooser: its name, its parent and sub-categories
// and its layouts. The category belongs to the catalogue, which outlives the dialog.

#include "Toolbox/Includes/TRefcountImpl.h"
#include "Toolbox/Includes/cp_IBMCategory.h"

class SCollectionCategory;

class SBMCategoryProxy : public TRefcountImpl<cp_IBMCategory> {
public:
    explicit SBMCategoryProxy(SCollectionCategory* category) : mCategory(category) {}

    // A new proxy over the node above when that is a category, else null.
    cp_IBMCategory* GetParentCategory() override;
    // A new string of the category's name; null without a category.
    CFStringRef GetDescription() override;
    // Loads the sub-nodes when needed; 0 without a category.
    unsigned int GetNumberOfSubcategories() override;
    // A new proxy over the sub-category at the index, or null past the end.
    cp_IBMCategory* GetSubcategory(unsigned int index) override;
    cp_IBMLayoutCollection* GetLayoutCollection() override;

private:
    SCollectionCategory* mCategory;
};
