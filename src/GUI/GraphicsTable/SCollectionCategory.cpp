#include "GUI/GraphicsTable/SCollectionCategory.h"

#include <algorithm>
#include <memory>

void SCollectionCategory::AddSubNode(SCollectionNode* node) {
    if (ContainsSubNode(node)) return;
    SCollectionNode::AddSubNode(node);
    NodeList& list =
        dynamic_cast<SCollectionCategory*>(node) != nullptr ? mSubCategories : mSubResources;
    const std::unique_ptr<Compare> compare(node->GetSortCompare());
    const auto before = [&compare](SCollectionNode* a, SCollectionNode* b) {
        return compare->compare(a, b);
    };
    list.insert(std::lower_bound(list.begin(), list.end(), node, before), node);
}

void SCollectionCategory::RemoveSubNode(SCollectionNode* node) {
    for (NodeList* list : {&mSubCategories, &mSubResources}) {
        const auto found = std::find(list->begin(), list->end(), node);
        if (found != list->end()) list->erase(found);
    }
    SCollectionNode::RemoveSubNode(node);
}

bool SCollectionCategory::UnloadSubNodes() {
    if (IsLocked()) {
        bool unloaded = false;
        for (SCollectionNode* node : NodeList(mSubCategories))
            unloaded = static_cast<SCollectionCategory*>(node)->UnloadSubNodes() || unloaded;
        return unloaded;
    }
    mSubCategories.clear();
    mSubResources.clear();
    const NodeList nodes = GetSubNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        (*node)->SetSuperNode(nullptr);
        delete *node;
    }
    mLoaded = false;
    return true;
}
