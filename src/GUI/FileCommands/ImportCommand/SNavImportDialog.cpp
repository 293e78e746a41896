#include "GUI/FileCommands/ImportCommand/SNavImportDialog.h"

#include "GUI/Attachments/Previews/PortPreviewPane.h"
#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MAEDesc.h"
#include "Toolbox/MFileSpec.h"

namespace {

constexpr PaneIDT kPreviewPaneID = FourCC("prev");
constexpr SInt16 kScreenResolution = 72;
// The preview's drawing flags besides the mask.
constexpr UInt16 kPreviewFlags = 0x0400;

// The item as the specification of a named file (not a folder).
bool NamedFile(const AEDesc& item, FSSpec& file) {
    MAEDesc spec;
    if (AECoerceDesc(&item, typeFSS, spec) != noErr) return false;
    FSSpec read{};
    if (AEGetDescDataSize(spec) != Size(sizeof read) ||
        AEGetDescData(spec, &read, sizeof read) != noErr)
        return false;
    if (read.name[0] == 0 || read.name[0] >= sizeof read.name) return false;
    const MFileSpec candidate(read);
    if (!candidate.Exists() || candidate.IsFolder()) return false;
    file = read;
    return true;
}

// The file specification of a file-system reference item.
bool SpecificationOf(const AEDesc& item, FSSpec& file) {
    FSRef ref;
    if (AEGetDescDataSize(&item) != Size(sizeof ref) ||
        AEGetDescData(&item, &ref, sizeof ref) != noErr)
        return false;
    return FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &file, nullptr) == noErr;
}

} // namespace

SNavImportDialog::SNavImportDialog(const HORef<SSite>& site, const HORef<MCMProfileRef>& profile,
                                   MNavigationEventHandler* handler)
    : MNavChooseFile(handler), mSite(site), mProfile(profile) {}

bool SNavImportDialog::CanImport(const FSSpec& file) {
    const SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    if (collection == nullptr) return false;
    FInfo info{};
    if (FSpGetFInfo(&file, &info) != noErr) info.fdType = 0;
    return collection->CanImportGraphicType(info.fdType, new MFileSpec(file));
}

Boolean SNavImportDialog::OnObjectFilter(AEDesc* item, NavFileOrFolderInfo* info, NavFilterModes) {
    if (item == nullptr) return true;
    FSSpec file{};
    // The chooser hands every file as a file-system reference: one that has a file
    // specification is judged as that file, one that has none stays hidden.
    if (item->descriptorType == typeFSRef) return SpecificationOf(*item, file) && CanImport(file);
    if (item->descriptorType != typeFSS || (info != nullptr && info->isFolder)) return true;
    if (AEGetDescDataSize(item) != Size(sizeof file) ||
        AEGetDescData(item, &file, sizeof file) != noErr)
        return false;
    return CanImport(file);
}

Boolean SNavImportDialog::OnPreview(NavCBRec* params) {
    if (params == nullptr || params->context == nullptr || !IsPreviewShowing(params->context))
        return false;
    MAEDesc selection;
    GetSelection(params->context, selection);
    SInt32 count = 0;
    if (AECountItems(selection, &count) != noErr || count < 1) return false;
    AEKeyword keyword = 0;
    MAEDesc first;
    if (AEGetNthDesc(selection, 1, typeWildCard, &keyword, first) != noErr) return false;
    FSSpec file{};
    if (!NamedFile(first, file) || !CanImport(file)) return false;

    GrafPtr port = nullptr;
    GetPort(&port);
    // Read by the attachment at each draw: they outlive the view that owns it.
    UInt16 mask = SSitePreviewAttachment::sUseMask | kPreviewFlags;
    Handle graphic = nullptr;
    const StPortPreviewPane preview(port, params->previewRect, kPreviewPaneID);
    LPane* pane = &preview.Pane();
    const StPreviewMode previewMode;
    if (SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection()) {
        try {
            graphic = collection->LoadImportGraphic(*mSite, file, nullptr);
        } catch (...) {
            // A picture that cannot be loaded previews as an empty site.
            graphic = nullptr;
        }
    }
    new SSitePreviewAttachment(pane, mSite, mProfile, nullptr, true, mask, 0, graphic,
                               kScreenResolution);
    pane->Draw(nullptr);
    // The loaded data is the preview's alone.
    if (graphic != nullptr) DisposeHandle(graphic);
    return true;
}
