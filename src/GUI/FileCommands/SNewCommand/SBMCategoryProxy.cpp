/*
 * Lets the dialog bundle walk the catalogue tree by wrapping the node reached at a step up or down
 * in a new proxy.
 */
#include "GUI/FileCommands/SNewCommand/SBMCategoryProxy.h"

#include "GUI/FileCommands/SNewCommand/NodeText.h"
#include "GUI/FileCommands/SNewCommand/SBMLayoutCollectionProxy.h"
#include "GUI/GraphicsTable/SCollectionCategory.h"

cp_IBMCategory* SBMCategoryProxy::GetParentCategory() {
    if (mCategory == nullptr) return nullptr;
    auto* parent = dynamic_cast<SCollectionCategory*>(mCategory->GetSuperNode());
    return parent != nullptr ? new SBMCategoryProxy(parent) : nullptr;
}

CFStringRef SBMCategoryProxy::GetDescription() {
    return NodeText::CopyDescription(mCategory);
}

unsigned int SBMCategoryProxy::GetNumberOfSubcategories() {
    if (mCategory == nullptr) return 0;
    // GetSubcategory comes through here for its range check too, so the test spares a reload per
    // index.
    if (!mCategory->IsLoaded()) mCategory->LoadSubNodes();
    const SCollectionCategory::NodeList* subs = mCategory->GetSubCategories();
    return subs != nullptr ? unsigned(subs->size()) : 0;
}

cp_IBMCategory* SBMCategoryProxy::GetSubcategory(unsigned int index) {
    // The count is 0 for a null category or a missing list, so past this line both can be
    // dereferenced.
    if (index >= GetNumberOfSubcategories()) return nullptr;
    auto* sub = dynamic_cast<SCollectionCategory*>((*mCategory->GetSubCategories())[index]);
    return sub != nullptr ? new SBMCategoryProxy(sub) : nullptr;
}

cp_IBMLayoutCollection* SBMCategoryProxy::GetLayoutCollection() {
    // A null category still gets a collection object, whose list is then empty.
    return new SBMLayoutCollectionProxy(mCategory);
}
