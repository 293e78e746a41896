/*
 * Fills a nested layout folder's category, taking at most one layout from each plain file.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/SBMFolderLayoutCategory.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"

#include "Toolbox/MP2CStr.h"

void SBMFolderLayoutCategory::LoadSubNodes() {
    if (IsLoaded()) return;
    LayoutFiles::WalkFolder(*this, *GetFile(), [this](MFolderIterator& item) {
        HORef<MFileSpec> file = LayoutFiles::SpecOf(item);
        if (LayoutFiles::TypeOfExtension(*file) == nullptr) {
            CReportError::ReportError(LayoutFiles::kLogSource, 394);
            return;
        }
        try {
            unsigned char bare[256];
            const MP2CStr name(file->NameWithOutExtension(bare));
            // Passing the name makes the reader return just the first entry, renamed to the bare
            // file name. LayoutReference::Find accepts that same name for a file that is not a
            // layout set.
            LayoutFiles::AttachLayouts(*this, LayoutFiles::ReadEntries(*file, name), file);
        } catch (...) {
            CReportError::ReportError(LayoutFiles::kLogSource, 447);
        }
    });
    SetLoaded(true);
}
