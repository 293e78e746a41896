/*
 * Serves the layouts of one category as items, asking the program for each layout that the cache
 * does not hold. itemAtIndex looks in the cache first, then wraps the fetched layout and stores
 * it; the count comes from the program on each call. Loading only sets a flag, as nothing is
 * fetched ahead.
 */
#include "BMCocoa/ChooseProject/cp_BMLayoutCollectionProxy.h"

#include "BMCocoa/ChooseProject/cp_BMCategoryProxy.h"
#include "BMCocoa/ChooseProject/cp_BMLayoutItem.h"

cp_BMLayoutCollectionProxy::cp_BMLayoutCollectionProxy(std::shared_ptr<cp_BMCategoryProxy> category,
                                                       cp_IBMLayoutCollection* collection,
                                                       size_t cacheSlots)
    : mCategory(std::move(category)), mLayoutCollection(collection), mCache(cacheSlots) {}

cp_BMLayoutCollectionProxy::~cp_BMLayoutCollectionProxy() = default;

std::shared_ptr<cp_BrowseCategory> cp_BMLayoutCollectionProxy::category() {
    return mCategory;
}

unsigned int cp_BMLayoutCollectionProxy::numberOfItems() {
    if (!mIsLoaded) load();
    return mLayoutCollection.Get() != nullptr ? mLayoutCollection.Get()->GetNumberOfLayouts() : 0;
}

std::shared_ptr<cp_BrowseLayoutItem> cp_BMLayoutCollectionProxy::itemAtIndex(unsigned int index) {
    if (!mIsLoaded) load();
    if (mLayoutCollection.Get() == nullptr) return nullptr;
    if (auto cached = itemFromCacheAtIndex(index)) return cached;
    cp_IBMLayoutCollectionItem* layout = mLayoutCollection.Get()->GetLayoutItem(index);
    if (layout == nullptr) return nullptr;
    auto item = std::make_shared<cp_BMLayoutItem>(layout, index);
    layout->Release();
    addCacheItem(item);
    return item;
}

std::shared_ptr<cp_BMLayoutItem>
cp_BMLayoutCollectionProxy::itemFromCacheAtIndex(unsigned int index) const {
    // With no slots the remainder below would divide by zero.
    if (mCache.empty()) return nullptr;
    // Indexes with the same remainder share a slot, so the item's own index must match too: with 4
    // slots, items 1 and 5 both use slot 1, and after 5 is stored a request for 1 misses.
    const auto& slot = mCache[index % mCache.size()];
    return slot && slot->index() == index ? slot : nullptr;
}

void cp_BMLayoutCollectionProxy::addCacheItem(const std::shared_ptr<cp_BMLayoutItem>& item) {
    if (!item || mCache.empty()) return;
    auto& slot = mCache[item->index() % mCache.size()];
    if (slot != item) slot = item;
}
