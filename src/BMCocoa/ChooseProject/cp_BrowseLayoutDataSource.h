/*
 * Lets the grid read its items through cp_ZoomListDataSource while the collection behind them can
 * be exchanged.
 */
#pragma once
// What the thumbnail grid shows: the items of one layout collection, or nothing.

#include "BMCocoa/ChooseProject/cp_BrowseCategory.h"
#include "BMCocoa/ChooseProject/cp_ZoomListProtocols.h"

class cp_BrowseLayoutDataSource : public cp_ZoomListDataSource {
public:
    cp_BrowseLayoutDataSource() = default;
    explicit cp_BrowseLayoutDataSource(std::shared_ptr<cp_LayoutCollection> collection);

    // The reference shows the new collection after the next setLayoutCollection; copy the pointer
    // to keep this one.
    const std::shared_ptr<cp_LayoutCollection>& layoutCollection() const {
        return mLayoutCollection;
    }
    void setLayoutCollection(std::shared_ptr<cp_LayoutCollection> collection);

    unsigned int numberOfItems() override;
    std::shared_ptr<cp_BrowseLayoutItem> itemAtIndex(unsigned int index) override;

private:
    // Shared with whoever set it; null, the default, means an empty grid.
    std::shared_ptr<cp_LayoutCollection> mLayoutCollection;
};
