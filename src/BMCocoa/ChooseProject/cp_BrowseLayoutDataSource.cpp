/*
 * Passes the grid's questions to the current layout collection; without one the count is 0 and no
 * item is found. Setting another collection only swaps the pointer: later calls answer from it,
 * and nothing is announced to the grid.
 */
#include "BMCocoa/ChooseProject/cp_BrowseLayoutDataSource.h"

cp_BrowseLayoutDataSource::cp_BrowseLayoutDataSource(
    std::shared_ptr<cp_LayoutCollection> collection) {
    setLayoutCollection(std::move(collection));
}

void cp_BrowseLayoutDataSource::setLayoutCollection(
    std::shared_ptr<cp_LayoutCollection> collection) {
    mLayoutCollection = std::move(collection);
}

unsigned int cp_BrowseLayoutDataSource::numberOfItems() {
    return mLayoutCollection ? mLayoutCollection->numberOfItems() : 0;
}

std::shared_ptr<cp_BrowseLayoutItem> cp_BrowseLayoutDataSource::itemAtIndex(unsigned int index) {
    return mLayoutCollection ? mLayoutCollection->itemAtIndex(index) : nullptr;
}
