#pragma once
// The layouts of a catalogue category and of all its sub-categories, in one sorted order, as
// the project chooser lists them. The list is built on first use and kept for the proxy's
// life; the category and its nodes belong to the catalogue, which outlives the dialog.

#include "Toolbox/Includes/TRefcountImpl.h"
#include "Toolbox/Includes/cp_IBMLayoutCollection.h"

#include <vector>

class SCollectionCategory;
class SCollectionNode;

class SBMLayoutCollectionProxy : public TRefcountImpl<cp_IBMLayoutCollection> {
public:
    explicit SBMLayoutCollectionProxy(SCollectionCategory* category) : mCategory(category) {}

    unsigned int GetNumberOfLayouts() override;
    // A new item over the layout at the index, or null past the end or for a node that is not
    // a layout.
    cp_IBMLayoutCollectionItem* GetLayoutItem(unsigned int index) override;

private:
    void BuildSortedLayoutList();

    SCollectionCategory* mCategory;
    std::vector<SCollectionNode*> mLayouts;
    bool mBuilt = false;
};
