#pragma once
// A graphic that is a picture file of a format the format table lists.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"

class SBMFileCollectionGraphic : public SBMCollectionGraphic {
public:
    // A record named after the file, with the category and mask.
    SBMFileCollectionGraphic(const HORef<MFileSpec>& file, UInt16 category, UInt16 mask);

    // The file's icon by its type; the generic document's when there is none.
    HORef<MIconSuite> GetIcon() const override;
    // The picture's memento as the picture import entry makes it for the graphic's category,
    // read afresh; none when the file gives none.
    Handle GetResource() const override;

    // The item of 'STR#' 1004 that describes the file: the container's for type 'GRFX', else
    // that of the first format of the type or of the file's extension (case ignored), else
    // the unknown format's.
    static SInt16 FindFileTypeIndex(OSType type, const HORef<MFileSpec>& file);
    // A graphic of the first format of the type or of the file's extension (case ignored), or
    // null when none fits.
    static SBMFileCollectionGraphic* CreateGraphicNode(OSType type, const HORef<MFileSpec>& file);
};
