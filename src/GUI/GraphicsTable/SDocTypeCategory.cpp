/*
 * Derives both the category's name and its reference key from the project type's Mac file type.
 * The name comes from the type's index in the registry's list, the key from the file type itself.
 */
#include "GUI/GraphicsTable/SDocTypeCategory.h"

#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Resources/MacResources.h"
#include "Toolbox/MAERecord.h"

unsigned char* SDocTypeCategory::GetDescriptor(unsigned char* descriptor) const {
    // Emptied first, so each early return below leaves an empty string.
    descriptor[0] = 0;
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    if (registry == nullptr || mType == nullptr) return descriptor;
    const SInt32 index =
        registry->GetModelIndex(mType->GetFileType(), SModelTypeRegistry::kTypeNamesID);
    if (index < 0 || index >= SModelTypeRegistry::kCatalogueTypeCount) return descriptor;
    // GetIndString counts from 1: index 0 reads item 1.
    GetIndString(descriptor, SModelTypeRegistry::kTypeNamesID, SInt16(index + 1));
    return descriptor;
}

void SDocTypeCategory::MakeReference(MAERecord& record) const {
    SCollectionCategory::MakeReference(record);
    if (mType == nullptr) return;
    const OSType fileType = mType->GetFileType();
    record.PutKeyPtr(typeEnumerated, &fileType, sizeof fileType, SLayoutCollection::keyLayoutType);
}
