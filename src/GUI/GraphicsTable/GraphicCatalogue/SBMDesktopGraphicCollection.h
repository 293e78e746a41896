#pragma once
// The graphics on the user's desktop, shown through the desktop's view: not permanent and
// without a folder of its own; graphics are never copied into it.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopCategoryView.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

class SBMDesktopGraphicCollection : public SBMGraphicCollection {
public:
    SBMDesktopGraphicCollection() : SBMGraphicCollection(false, new SBMDesktopCategoryView) {}

    // The site stays as it was.
    void ImportGraphic(SSite&, const FSSpec&, const char*) override {}
};
