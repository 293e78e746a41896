#pragma once
// The layouts of one category (its own and those of all its sub-categories) as the dialog
// bundle's project chooser sees them. The object belongs to the main program; the bundle
// retains and releases it.

#include "Toolbox/Includes/cp_IBMLayoutCollectionItem.h"

class cp_IBMLayoutCollection {
public:
    cp_IBMLayoutCollection() = default;
    virtual ~cp_IBMLayoutCollection() = default;

    virtual void Retain() = 0;
    virtual void Release() = 0;
    virtual unsigned int GetNumberOfLayouts() = 0;
    // A new item (one reference, the caller's), or null past the end.
    virtual cp_IBMLayoutCollectionItem* GetLayoutItem(unsigned int index) = 0;
};
