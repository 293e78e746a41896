#pragma once
// The category view of the photo library's collection: one category per album (sorted by name
// as every category is), each holding the album's pictures as file graphics. It is built from
// the photo library reader's tables on the first listing and kept for the run.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCategoryView.h"

class SIPhotoAlbum;

class SBMIPhotoCategoryView : public SBMGraphicCategoryView {
public:
    static constexpr SInt16 kNameItem = 21; // of 'STR#' 1004: "iPhoto"

    // "iPhoto", by which the graphics dialog knows the collection.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // Builds the album categories unless loaded. A picture missing on disk or of a format the
    // format table lacks is left out with a log line; any other failure is logged, removes the
    // categories made so far and leaves the view unloaded, to be built again on the next
    // request.
    void LoadSubNodes() override;
    // The albums hold no special graphics: never found.
    NodeList::const_iterator GetSiteSpecialCategory(const SSite& site) override;
    // Never found, so that the dialog preselects no album from a site.
    NodeList::const_iterator FindCategory(const MFileSpec& spec) override;

private:
    // Attaches the album's pictures to its category; a failure that stops the building is
    // thrown as the source line of its check.
    static void AddPictures(const SIPhotoAlbum& album, SCollectionCategory& category);
};
