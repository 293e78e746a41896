#pragma once
// A layout of the program's catalogue in the chooser's grid: its caption and its thumbnails
// (128, 256 and 512 pixels), each fetched from the program on first use, drawn as a picture
// with a drop shadow above a centred caption.

#include "BMCocoa/ChooseProject/cp_BrowseLayoutItem.h"
#include "BMCocoa/TInterfaceRef.h"
#include "Toolbox/Includes/cp_IBMLayoutCollectionItem.h"

#include <optional>
#include <string>

// The thumbnail sizes the program stores, by size index.
constexpr unsigned int kThumbnailDimensions[3] = {128, 256, 512};

// The first size index whose dimension is at least the given one, else the largest.
unsigned int MapDimensionToThumbIndex(unsigned int dimension);

class cp_BMLayoutItem : public cp_BrowseLayoutItem {
public:
    // Retains the layout and takes its URL; a null layout leaves the item without one.
    cp_BMLayoutItem(cp_IBMLayoutCollectionItem* layout, unsigned int index);
    ~cp_BMLayoutItem() override;

    // The thumbnails come from imageFromIndex, never from the URL.
    std::shared_ptr<cp_Image> image() override { return nullptr; }
    std::optional<std::string> description();
    unsigned int index() const { return mIndex; }
    // The thumbnail of a size index (none above 2); a missing one is asked for again next time.
    std::shared_ptr<cp_Image> imageFromIndex(unsigned int sizeIndex);
    // The thumbnail for a cell of that size: the smallest stored one that covers its larger
    // side.
    std::shared_ptr<cp_Image> imageForSize(cp_Size size);
    void drawInRect(cairo_t* cr, const cp_Rect& rect) override;

private:
    TInterfaceRef<cp_IBMLayoutCollectionItem> mLayoutProxy;
    std::optional<std::optional<std::string>> mDescription; // fetched once
    unsigned int mIndex;
    std::shared_ptr<cp_Image> mImage[3];
};
