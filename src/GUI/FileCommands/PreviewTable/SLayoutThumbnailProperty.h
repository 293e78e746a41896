#pragma once
// The thumbnail of a layout node: for the QuickDraw picture, the picture the layout's file
// stores at the thumbnail's size, else the layout's first panel drawn with its model's merge
// information; the Quartz image is always the first panel drawn. The layout file is read
// again for every image. A layout that cannot be read has no picture, and its Quartz image
// stays what it was (the failure logged).

#include "GUI/GraphicsTable/SThumbnailProperty.h"

class SLayoutThumbnailProperty : public SThumbnailProperty {
public:
    static constexpr UInt32 kStoredPictureType = FourCC("PICT");

    SLayoutThumbnailProperty(SCollectionNode* node, ThumbCode code);

    CGImageAutoRef BuildCGThumbnail(HORef<SHGlobal>& picture) override;
    HORef<SHGlobal> BuildThumbnail() override;
};
