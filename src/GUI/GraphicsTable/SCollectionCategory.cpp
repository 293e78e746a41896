/*
 * Keeps a category's sub nodes in step across three lists: the base class's list, which owns them
 * in the order added, and two sorted lists that merely point at them. Adding and removing change
 * the base list and the matching sorted list together, and lookups by name use binary search on
 * the sorted ones. Unloading deletes the nodes unless a lock holds them.
 */
#include "GUI/GraphicsTable/SCollectionCategory.h"

#include "GUI/GraphicsTable/SNamedCollectionNode.h"

#include <algorithm>
#include <memory>

void SCollectionCategory::AddSubNode(SCollectionNode* node) {
    if (ContainsSubNode(node)) return;
    SCollectionNode::AddSubNode(node);
    NodeList& list =
        dynamic_cast<SCollectionCategory*>(node) != nullptr ? mSubCategories : mSubResources;
    const std::unique_ptr<Compare> compare(node->GetSortCompare());
    // An equal name goes in front of those already there, so of two nodes with one name the later
    // added is found first.
    list.insert(std::lower_bound(list.begin(), list.end(), node, DelegatedCompare(compare.get())),
                node);
}

// Compares addresses and calls nothing on the node, because a node also arrives here from its own
// destructor, when its descriptor can no longer be asked for.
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
        // The call stands before the "or", so each sub-category is asked even after one has
        // unloaded. The cast holds because AddSubNode puts nothing but categories in this list.
        for (SCollectionNode* node : NodeList(mSubCategories))
            unloaded = static_cast<SCollectionCategory*>(node)->UnloadSubNodes() || unloaded;
        return unloaded;
    }
    mSubCategories.clear();
    mSubResources.clear();
    // A copy, since SetSuperNode(nullptr) erases the node from the list being walked. With its
    // super node cleared, the deleted node does not call back into this category.
    const NodeList nodes = GetSubNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        (*node)->SetSuperNode(nullptr);
        delete *node;
    }
    mLoaded = false;
    return true;
}

namespace {

// The node of the name in the sorted list, by the comparator of the list's first node.
SCollectionCategory::NodeList::const_iterator Named(const SCollectionCategory::NodeList& list,
                                                    const unsigned char* name) {
    if (list.empty()) return list.end();
    SNamedCollectionNode probe(name);
    SCollectionNode* const key = &probe;
    const std::unique_ptr<SCollectionNode::Compare> compare(list.front()->GetSortCompare());
    const SCollectionCategory::DelegatedCompare before(compare.get());
    const auto found = std::lower_bound(list.begin(), list.end(), key, before);
    // The search stops at the first node not before the name, which need not be a match: "Line"
    // among "Bar" and "Pie" stops at "Pie", sorts before it, and so answers the end.
    if (found == list.end() || before(key, *found)) return list.end();
    return found;
}

} // namespace

SCollectionCategory::NodeList::const_iterator
SCollectionCategory::GetNamedSubCategory(const unsigned char* name) const {
    return Named(mSubCategories, name);
}

SCollectionCategory::NodeList::const_iterator
SCollectionCategory::GetNamedSubResource(const unsigned char* name) const {
    return Named(mSubResources, name);
}

bool SCollectionCategory::ListsHold(SCollectionNode* const* position) const {
    const NodeList* categories = GetSubCategories();
    if (categories == nullptr) return false;
    // Half-open range: with 3 entries, data() + 0 to + 2 are held and the end position + 3 is not.
    if (position >= categories->data() && position < categories->data() + categories->size())
        return true;
    for (SCollectionNode* node : *categories)
        if (const auto* sub = dynamic_cast<const SCollectionCategory*>(node))
            if (sub->ListsHold(position)) return true;
    return false;
}
