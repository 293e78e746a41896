#pragma once
// The remembered state of a node's row in a category list: whether it was selected and whether
// it was open.

#include "GUI/GraphicsTable/SCollectionNodeProperty.h"

class SCollectionTableCellState : public SCollectionNodeProperty {
public:
    SCollectionTableCellState(unsigned char selected, unsigned char expanded)
        : mSelected(selected != 0), mExpanded(expanded != 0) {}

    bool IsSelected() const { return mSelected; }
    bool IsExpanded() const { return mExpanded; }

private:
    bool mSelected;
    bool mExpanded;
};
