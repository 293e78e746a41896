// Pictures offered to a collection for import: which files it takes, and the preview of one
// put into a site.
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

#include "GUI/Sites/SSite.h"

#include <memory>

namespace {

// The same number as the path key, which Resolve reads as a path.
constexpr GraphicReferenceType kPathReference = GraphicReferenceType(1);

} // namespace

// The index search answers with the item for unknown descriptions when it does not recognise a
// file, so every other answer means that the file can be taken.
bool SBMGraphicCollection::CanImportGraphicType(OSType fileType,
                                                const HORef<MFileSpec>& file) const {
    return SBMFileCollectionGraphic::FindFileTypeIndex(fileType, file) != kUnknownDescriptionItem;
}

// Loads the named graphic of a file and makes the site show it. A null result leaves the site as
// it was.
Handle SBMGraphicCollection::LoadImportGraphic(SSite& site, const FSSpec& file,
                                               const char* name) const {
    const std::unique_ptr<SBMCollectionGraphic> graphic(
        SBMFolderGraphicCategory::MakeGraphicNode(HORef<MFileSpec>(new MFileSpec(file)), name));
    if (graphic == nullptr) return nullptr;
    Handle data = graphic->GetResource();
    if (data == nullptr) return nullptr;
    // The site is changed only from here on, once the data is there. The type, name and category
    // are set, but not the file text.
    site.SetBitmap();
    site.SetMiscGraphicRefType(kPathReference);
    site.SetMiscGraphicName(graphic->GetData()->Name());
    site.SetMiscGraphicCategory(graphic->GetData()->Category());
    site.SetAlignment(255, 255);
    return data;
}
