#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMDocTypeCategory.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

namespace {

constexpr unsigned char kBlanksName[] = "\x06"
                                        "Blanks";

} // namespace

SBMLayoutCollection::SBMLayoutCollection(const MFileSpec& application, COLLECTION_ID id)
    : SLayoutCollection(id), mFolder(nullptr) {
    unsigned char name[256] = {};
    if (id == kLayouts) {
        StringHandle text = GetString(kLayoutsFolderNameID);
        if (text == nullptr || *text == nullptr) LException::Throw(resNotFound);
        std::memcpy(name, *text, std::size_t((*text)[0]) + 1);
    } else if (id == kBlanks) {
        std::memcpy(name, kBlanksName, sizeof kBlanksName - 1);
    } else {
        CReportError::ReportError(LayoutFiles::kLogSource, 644);
        return;
    }
    mFolder = new MFileSpec(name, application.Directory(), application.Volume());
    LayoutFiles::MakeFolder(*mFolder);
}

unsigned char* SBMLayoutCollection::GetDescriptor(unsigned char* descriptor) const {
    descriptor[0] = 0;
    if (mFolder != nullptr)
        std::memcpy(descriptor, mFolder->Name(), std::size_t(mFolder->Name()[0]) + 1);
    return descriptor;
}

void SBMLayoutCollection::LoadSubNodes() {
    if (IsLoaded()) return;
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    if (mFolder != nullptr && registry != nullptr && LayoutFiles::IsFolder(*mFolder)) {
        const SInt32 folderID = mFolder->GetDirID();
        for (SInt32 n = 0;; ++n) {
            const OSType fileType = registry->GetIndexModel(n, SModelTypeRegistry::kTypeNamesID);
            const SModelType* type = fileType == 0 ? nullptr : registry->GetModelType(fileType);
            if (type == nullptr) break;
            (new SBMDocTypeCategory(type, folderID, mFolder->Volume()))->SetSuperNode(this);
        }
    }
    SetLoaded(true);
}
