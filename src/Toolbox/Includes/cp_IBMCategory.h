#pragma once
// One layout category as the dialog bundle's project chooser sees it. The object belongs to
// the main program; the bundle retains and releases it. Every object returned carries one
// reference, the caller's.

#include "Toolbox/Includes/cp_IBMLayoutCollection.h"

class cp_IBMCategory {
public:
    cp_IBMCategory() = default;
    virtual ~cp_IBMCategory() = default;

    virtual void Retain() = 0;
    virtual void Release() = 0;
    // The category above, or null at the top.
    virtual cp_IBMCategory* GetParentCategory() = 0;
    // The category's name (the caller releases it), or null.
    virtual CFStringRef GetDescription() = 0;
    virtual unsigned int GetNumberOfSubcategories() = 0;
    // A new sub-category, or null past the end.
    virtual cp_IBMCategory* GetSubcategory(unsigned int index) = 0;
    // The layouts of the category and of all its sub-categories.
    virtual cp_IBMLayoutCollection* GetLayoutCollection() = 0;
};
