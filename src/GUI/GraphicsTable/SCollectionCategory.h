#pragma once
// A catalogue node that reads its sub nodes when first asked and can drop them again. Its sub
// nodes are kept in two sorted views of the node's own list: the sub-categories and the other
// nodes (graphics, layouts). Each node added is placed by its own comparator, before the first
// node that does not sort before it.

#include "GUI/GraphicsTable/SCollectionNode.h"

#include <vector>

class SCollectionCategory : public SCollectionNode {
public:
    using NodeList = std::vector<SCollectionNode*>;

    // A comparator whose class is chosen at run time, as the standard algorithms take it by
    // value: the call goes to the node comparator it points to (not owned).
    class DelegatedCompare {
    public:
        explicit DelegatedCompare(const Compare* compare) : mCompare(compare) {}
        bool operator()(SCollectionNode* const& a, SCollectionNode* const& b) const {
            return mCompare->compare(a, b);
        }

    private:
        const Compare* mCompare;
    };

    explicit SCollectionCategory(bool canHaveSubCategories)
        : mCanHaveSubCategories(canHaveSubCategories) {}

    void AddSubNode(SCollectionNode* node) override;
    void RemoveSubNode(SCollectionNode* node) override;

    // Reads the sub nodes unless loaded, then is loaded.
    virtual void LoadSubNodes() = 0;
    // Drops the sub nodes and is not loaded; a locked category keeps its own and passes the
    // request to its sub-categories. True when anything was dropped.
    virtual bool UnloadSubNodes();
    virtual SInt32 GetDefaultSubCategory() const { return 0; }
    // The sub-category of that length-byte name as the list's order finds it: the first that
    // does not sort before a node of the name, when the name does not sort before it either;
    // else the list's end (also of a list not loaded, then an empty list's).
    virtual NodeList::const_iterator GetNamedSubCategory(const unsigned char* name) const;
    virtual SInt32 GetDefaultResource() const { return 0; }
    // The same among the sub-resources.
    virtual NodeList::const_iterator GetNamedSubResource(const unsigned char* name) const;

    bool IsLoaded() const { return mLoaded; }
    bool CanHaveSubCategories() const { return mCanHaveSubCategories; }
    // Null while not loaded.
    const NodeList* GetSubCategories() const { return mLoaded ? &mSubCategories : nullptr; }
    const NodeList* GetSubResources() const { return mLoaded ? &mSubResources : nullptr; }
    // Whether the position stands on an entry of the sub-categories of this category or of a
    // loaded category below it. A position kept from an earlier listing may point into a list
    // that is gone, so it is compared by address, never followed.
    bool ListsHold(SCollectionNode* const* position) const;

protected:
    void SetLoaded(bool loaded) { mLoaded = loaded; }
    // The sub-categories whether loaded or not, for the end position of lookups that find none.
    const NodeList& SubCategoryList() const { return mSubCategories; }

private:
    bool mLoaded = false;
    bool mCanHaveSubCategories;
    NodeList mSubCategories;
    NodeList mSubResources;
};
