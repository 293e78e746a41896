#pragma once
// What the category outline shows: the root's children at the top (the root itself is not
// shown), each item's children below it, and each item's name. "No item" stands for the root.

#include "BMCocoa/ChooseProject/cp_BrowseCategory.h"

class cp_BrowseCategoryDataSource {
public:
    explicit cp_BrowseCategoryDataSource(std::shared_ptr<cp_BrowseCategory> root);

    std::optional<std::string> name();
    const std::shared_ptr<cp_BrowseCategory>& rootCategory() const { return mRootCategory; }

    unsigned int numberOfChildrenOfItem(cp_BrowseCategory* item);
    // Whether the item has children (asking loads them).
    bool isItemExpandable(cp_BrowseCategory* item);
    std::shared_ptr<cp_BrowseCategory> childOfItem(unsigned int index, cp_BrowseCategory* item);
    std::optional<std::string> objectValueForItem(cp_BrowseCategory* item);

private:
    std::shared_ptr<cp_BrowseCategory> mRootCategory;
};
