#pragma once
// The category view of a collection on disk: it finds the category that holds a site's
// graphic through the collection's resolution of the site's reference.

#include "GUI/GraphicsTable/SGraphicCollectionView.h"

#include "Toolbox/MFileSpec.h"

class SBMGraphicCategoryView : public SGraphicCollectionView {
public:
    // The category of the site's graphic file (a container is its own category, a picture
    // lies in its folder's); the special category of border, background and basic-shape
    // sites. Never fails: failures are logged and find nothing. The names are not consulted.
    NodeList::const_iterator GetSiteCategory(const SSite& site,
                                             const CategoryNames& names) override;
    // The category of a folder or container file.
    virtual NodeList::const_iterator FindCategory(const MFileSpec& spec) = 0;

protected:
    // The end of the view's sub-categories, the view loaded first where it can be so that the
    // caller compares with the end of the list it finds there.
    NodeList::const_iterator NotFound();
};
