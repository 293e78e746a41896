/*
 * Ties a project type to its folder inside a collection and fills the category from that folder on
 * first load. Layout sets and sub folders are handled by the shared walk; the callback here turns
 * the remaining files into layouts.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/SBMDocTypeCategory.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"

SBMDocTypeCategory::SBMDocTypeCategory(const SModelType* type, SInt32 collectionDirID,
                                       SInt16 volume)
    : SDocTypeCategory(type), mFolder(nullptr) {
    unsigned char name[256];
    GetDescriptor(name);
    // Without a name the folder would be the collection's own.
    if (name[0] == 0) return;
    mFolder = new MFileSpec(name, collectionDirID, volume);
    // The answer is not needed: mFolder stays set even when the folder cannot be made, and the
    // walk then finds nothing.
    LayoutFiles::MakeFolder(*mFolder);
}

void SBMDocTypeCategory::LoadSubNodes() {
    if (IsLoaded()) return;
    if (mFolder != nullptr)
        LayoutFiles::WalkFolder(*this, *mFolder, [this](MFolderIterator& item) {
            HORef<MFileSpec> file = LayoutFiles::SpecOf(item);
            if (LayoutFiles::TypeOfFileType(LayoutFiles::FinderTypeOf(item)) == nullptr &&
                !LayoutFiles::HasExtension(*file))
                return;
            // Caught for each file, so one unreadable file is logged and the walk goes on to the
            // next.
            try {
                LayoutFiles::AttachLayouts(*this, LayoutFiles::ReadEntries(*file), file);
            } catch (...) {
                CReportError::ReportError(LayoutFiles::kLogSource, 583);
            }
        });
    SetLoaded(true);
}

SInt32 SBMDocTypeCategory::GetDefaultSubCategory() const {
    const SInt32 index = GetDocType()->GetDefaultSubCategory();
    const NodeList* categories = GetSubCategories();
    const SInt32 count = categories == nullptr ? 0 : SInt32(categories->size());
    // The type's index may not fit the categories now loaded: with three of them, 2 is kept, while
    // 3 or -1 gives 0.
    return index >= 0 && index < count ? index : 0;
}
