#include "GUI/FileCommands/SNewCommand/SBMLayoutCollectionProxy.h"

#include "GUI/FileCommands/SNewCommand/SBMLayoutCollectionItemProxy.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/GraphicsTable/SCollectionCategory.h"

#include <algorithm>

unsigned int SBMLayoutCollectionProxy::GetNumberOfLayouts() {
    if (!mBuilt) BuildSortedLayoutList();
    return unsigned(mLayouts.size());
}

cp_IBMLayoutCollectionItem* SBMLayoutCollectionProxy::GetLayoutItem(unsigned int index) {
    if (index >= GetNumberOfLayouts()) return nullptr;
    auto* layout = dynamic_cast<SBMLayoutNode*>(mLayouts[index]);
    return layout != nullptr ? new SBMLayoutCollectionItemProxy(layout) : nullptr;
}

// Walks the category tree from the proxy's category; each category's layouts are put in front
// of the list and the two sorted runs merged, so the list stays in the catalogue's layout order.
// A category's own list is sorted by its nodes' comparators, which need not be the layout order,
// so each run is put in that order before the merge.
void SBMLayoutCollectionProxy::BuildSortedLayoutList() {
    mBuilt = true;
    mLayouts.clear();
    if (mCategory == nullptr) return;
    const SCollectionNode::Compare layoutOrder(true);
    std::vector<SCollectionNode*> result;
    std::vector<SCollectionCategory*> stack{mCategory};
    while (!stack.empty()) {
        SCollectionCategory* category = stack.back();
        stack.pop_back();
        category->LoadSubNodes();
        if (const SCollectionCategory::NodeList* layouts = category->GetSubResources()) {
            std::vector<SCollectionNode*> run(layouts->begin(), layouts->end());
            std::stable_sort(run.begin(), run.end(), layoutOrder);
            result.insert(result.begin(), run.begin(), run.end());
            std::inplace_merge(result.begin(), result.begin() + std::ptrdiff_t(run.size()),
                               result.end(), layoutOrder);
        }
        if (const SCollectionCategory::NodeList* subs = category->GetSubCategories())
            for (SCollectionNode* sub : *subs)
                if (auto* subCategory = dynamic_cast<SCollectionCategory*>(sub))
                    stack.push_back(subCategory);
    }
    mLayouts = std::move(result);
}
