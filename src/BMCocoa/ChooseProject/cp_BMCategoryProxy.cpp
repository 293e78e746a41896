/*
 * Wraps one catalogue category and, on demand, its children, parent and layouts in proxies of
 * their own. The first question about children runs load, which fills a list that later calls read
 * until unload clears it. The parent, child and collection pointers arrive with a reference that
 * is released only after the new proxy has retained its own, so that order must stay.
 */
#include "BMCocoa/ChooseProject/cp_BMCategoryProxy.h"

#include "BMCocoa/ChooseProject/cp_BMLayoutCollectionProxy.h"
#include "BMCocoa/ChooseProject/cp_CoreFoundation.h"

cp_BMCategoryProxy::cp_BMCategoryProxy(cp_IBMCategory* category) {
    setCategoryInterface(category);
}

cp_BMCategoryProxy::~cp_BMCategoryProxy() {
    setCategoryInterface(nullptr);
}

void cp_BMCategoryProxy::setCategoryInterface(cp_IBMCategory* category) {
    // The children belong to the old interface, so they go before it is replaced.
    unload();
    mCategory.Set(category);
}

std::optional<std::string> cp_BMCategoryProxy::name() {
    if (mCategory.Get() == nullptr) return std::nullopt;
    CFStringRef description = mCategory.Get()->GetDescription();
    cp_CFOwned owned(description);
    return cp_TextOfString(description);
}

std::shared_ptr<cp_BrowseCategory> cp_BMCategoryProxy::parent() {
    if (mCategory.Get() == nullptr) return nullptr;
    cp_IBMCategory* parent = mCategory.Get()->GetParentCategory();
    if (parent == nullptr) return nullptr;
    auto proxy = std::make_shared<cp_BMCategoryProxy>(parent);
    parent->Release();
    return proxy;
}

unsigned int cp_BMCategoryProxy::numberOfSubcategories() {
    if (!mIsLoaded) load();
    return static_cast<unsigned int>(mSubcategories.size());
}

std::shared_ptr<cp_BrowseCategory> cp_BMCategoryProxy::subcategoryAtIndex(unsigned int index) {
    if (!mIsLoaded) load();
    return index < mSubcategories.size() ? mSubcategories[index] : nullptr;
}

void cp_BMCategoryProxy::load() {
    if (mIsLoaded || mCategory.Get() == nullptr) return;
    mSubcategories.clear();
    const unsigned int count = mCategory.Get()->GetNumberOfSubcategories();
    for (unsigned int i = 0; i < count; ++i) {
        cp_IBMCategory* child = mCategory.Get()->GetSubcategory(i);
        // A missing child is skipped and the later ones move up: of three with the second missing,
        // the third is found at index 1.
        if (child == nullptr) continue;
        mSubcategories.push_back(std::make_shared<cp_BMCategoryProxy>(child));
        child->Release();
    }
    mIsLoaded = true;
}

void cp_BMCategoryProxy::unload() {
    mSubcategories.clear();
    mIsLoaded = false;
}

std::shared_ptr<cp_LayoutCollection> cp_BMCategoryProxy::layoutCollection() {
    if (mCategory.Get() == nullptr) return nullptr;
    cp_IBMLayoutCollection* collection = mCategory.Get()->GetLayoutCollection();
    // The collection proxy shares ownership of this category; the category keeps no pointer back,
    // so the two form no cycle.
    auto proxy = std::make_shared<cp_BMLayoutCollectionProxy>(shared_from_this(), collection);
    if (collection != nullptr) collection->Release();
    return proxy;
}
