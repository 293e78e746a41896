#pragma once
// The root category through which a graphics collection shows its graphics in the browser, and
// which tells where a site's graphic lies among its categories.

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SGraphicCatKey.h"

#include <map>

class SSite;

class SGraphicCollectionView : public SCollectionCategory {
public:
    // The names of the categories graphics were last taken from, which a view may go by.
    using CategoryNames = std::map<SGraphicCatKey, HARef<char>>;

    SGraphicCollectionView() : SCollectionCategory(true) {}

    // The empty name.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        descriptor[0] = 0;
        return descriptor;
    }

    // The category that holds the special graphics (borders, backgrounds, basic shapes) of
    // such a site, and the category of a site's graphic. Positions in a list of
    // sub-categories; not found is the end of this view's own list.
    virtual NodeList::const_iterator GetSiteSpecialCategory(const SSite& site) = 0;
    virtual NodeList::const_iterator GetSiteCategory(const SSite& site,
                                                     const CategoryNames& names) = 0;
};
