#pragma once
// The user's photo albums as a graphics collection: not permanent, so a picture placed from it
// is copied among the default collection's favourites; nothing is ever copied into it. The
// graphics dialog makes it at most once per run (m_bCreated), when the photo library was read.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

class SBMIPhotoGraphicCollection : public SBMGraphicCollection {
public:
    SBMIPhotoGraphicCollection();

    // The site stays as it was.
    void ImportGraphic(SSite&, const FSSpec&, const char*) override {}

    // Set by the constructor and never cleared.
    static bool m_bCreated;
};
