#pragma once
// The layouts of one of the program's categories, over the interface the program hands the
// bundle. Items pass through a direct-mapped cache of a fixed number of slots; the chooser
// makes its proxies without slots, so every item asked for is made (and fetches its caption
// and thumbnails) anew.

#include "BMCocoa/ChooseProject/cp_BrowseCategory.h"
#include "BMCocoa/TInterfaceRef.h"
#include "Toolbox/Includes/cp_IBMLayoutCollection.h"

#include <vector>

class cp_BMCategoryProxy;
class cp_BMLayoutItem;

class cp_BMLayoutCollectionProxy : public cp_LayoutCollection {
public:
    // Holds the category and retains the interface (which may be null: no items).
    cp_BMLayoutCollectionProxy(std::shared_ptr<cp_BMCategoryProxy> category,
                               cp_IBMLayoutCollection* collection, size_t cacheSlots = 0);
    ~cp_BMLayoutCollectionProxy() override;

    cp_IBMLayoutCollection* layoutCollectionInterface() const { return mLayoutCollection.Get(); }
    std::shared_ptr<cp_BrowseCategory> category() override;

    unsigned int numberOfItems() override;
    std::shared_ptr<cp_BrowseLayoutItem> itemAtIndex(unsigned int index) override;
    void load() override { mIsLoaded = true; }
    void unload() override { mIsLoaded = false; }

    // The cached item of the index, or none.
    std::shared_ptr<cp_BMLayoutItem> itemFromCacheAtIndex(unsigned int index) const;
    void addCacheItem(const std::shared_ptr<cp_BMLayoutItem>& item);

private:
    std::shared_ptr<cp_BMCategoryProxy> mCategory;
    TInterfaceRef<cp_IBMLayoutCollection> mLayoutCollection;
    bool mIsLoaded = false;
    std::vector<std::shared_ptr<cp_BMLayoutItem>> mCache;
};
