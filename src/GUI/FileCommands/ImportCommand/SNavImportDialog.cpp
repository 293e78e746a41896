#include "GUI/FileCommands/ImportCommand/SNavImportDialog.h"

#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Files/Files.h"
#include "Toolbox/MFileSpec.h"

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
    if (item->descriptorType == typeFSRef) return false;
    if (item->descriptorType != typeFSS || (info != nullptr && info->isFolder)) return true;
    FSSpec file{};
    if (AEGetDescDataSize(item) != Size(sizeof file) ||
        AEGetDescData(item, &file, sizeof file) != noErr)
        return false;
    return CanImport(file);
}
