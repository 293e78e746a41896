#pragma once
// The thumbnail of a clip-art graphic node: the graphic put into a graphic site of the
// thumbnail's size by its collection (the nearest graphics collection above the node, else the
// registry's default one) and drawn as the site previews draw sites.

#include "GUI/GraphicsTable/SThumbnailProperty.h"

class SGraphicCollection;
class SSite;

class SGraphicThumbnailProperty : public SThumbnailProperty {
public:
    SGraphicThumbnailProperty(SCollectionNode* node, ThumbCode code);

    CGImageAutoRef BuildCGThumbnail(HORef<SHGlobal>& picture) override;
    HORef<SHGlobal> BuildThumbnail() override;

    SGraphicCollection* GetCollection() const { return mCollection; }

private:
    // The preview site of the node's graphic; null (and logged) when the graphic cannot be put
    // into a site.
    HORef<SSite> MakeSite() const;

    SGraphicCollection* mCollection;
};
