/*
 * Answers the outline's questions about the category tree by passing them to the categories, so it
 * keeps no copy of the tree. A null item is turned into the root, which makes the root's children
 * the top rows.
 */
#include "BMCocoa/ChooseProject/cp_BrowseCategoryDataSource.h"

#include <glib.h>

cp_BrowseCategoryDataSource::cp_BrowseCategoryDataSource(std::shared_ptr<cp_BrowseCategory> root)
    : mRootCategory(std::move(root)) {}

std::optional<std::string> cp_BrowseCategoryDataSource::name() {
    return mRootCategory ? mRootCategory->name() : std::nullopt;
}

unsigned int cp_BrowseCategoryDataSource::numberOfChildrenOfItem(cp_BrowseCategory* item) {
    cp_BrowseCategory* category = item != nullptr ? item : mRootCategory.get();
    return category != nullptr ? category->numberOfSubcategories() : 0;
}

bool cp_BrowseCategoryDataSource::isItemExpandable(cp_BrowseCategory* item) {
    // The root counts as expandable without being asked, even when it is absent or has no
    // children.
    return item == nullptr || item->numberOfSubcategories() != 0;
}

std::shared_ptr<cp_BrowseCategory>
cp_BrowseCategoryDataSource::childOfItem(unsigned int index, cp_BrowseCategory* item) {
    cp_BrowseCategory* category = item != nullptr ? item : mRootCategory.get();
    return category != nullptr ? category->subcategoryAtIndex(index) : nullptr;
}

std::optional<std::string>
cp_BrowseCategoryDataSource::objectValueForItem(cp_BrowseCategory* item) {
    if (item != nullptr) return item->name();
    // A null item is logged and gets the root's name.
    g_message("ERROR - outlineView:objectValueForTableColumn:byItem");
    return name();
}
