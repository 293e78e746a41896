#pragma once
// The graphics of a mounted volume (a clip-art disc, say): a folder collection over the volume's
// root, not permanent, its graphics referred to by file specification.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"

class SBMVolumeGraphicCollection : public SBMFolderGraphicCollection {
public:
    explicit SBMVolumeGraphicCollection(SInt16 volume);

    // True when the two collections' root folders differ.
    bool operator!=(const SBMVolumeGraphicCollection& other) const;
};
