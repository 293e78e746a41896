#pragma once
// The registry of project types: finds a type by Mac file type (its own or its stationery
// type) or by file name extension, and holds the type of new documents. The types are static
// objects that outlive the registry; it does not own them.

#include "GUI/Sites/SModelType.h"

#include <map>

class SModelTypeRegistry {
public:
    // The resource of the file types in catalogue order ('TNm#'), and the string list of the
    // kinds' names beside it.
    static constexpr SInt16 kTypeNamesID = 10062;
    // The number of project kinds the catalogue lists.
    static constexpr SInt32 kCatalogueTypeCount = 17;

    // The first registry made becomes TheRegistry().
    SModelTypeRegistry();
    SModelTypeRegistry(const SModelTypeRegistry&) = delete;
    SModelTypeRegistry& operator=(const SModelTypeRegistry&) = delete;
    ~SModelTypeRegistry();

    static SModelTypeRegistry* TheRegistry();

    // Under its file type and its stationery type (replacing a type of the same code) and, when
    // it has one, its extension.
    void AddModelType(const SModelType* type);
    const SModelType* GetModelType(OSType fileType) const;
    // The type of the extension (exactly, without a period); null for none.
    const SModelType* GetDocTypefromExtension(const char* extension) const;
    // The position of the file type in the resource's list of file types, or the list's length
    // when it is not there; -1 when there is no such resource.
    SInt32 GetModelIndex(OSType fileType, SInt16 resourceID) const;
    // The file type at the catalogue position, 0 past the last.
    OSType GetIndexModel(SInt32 index, SInt16 resourceID) const;
    const SModelType* GetDefaultType() const { return mDefaultType; }
    void SetDefaultType(const SModelType* type) { mDefaultType = type; }

private:
    static SModelTypeRegistry* sRegistry;

    std::map<OSType, const SModelType*> mFileTypes;
    // By the address of the type's own extension buffer.
    std::map<const char*, const SModelType*> mExtensions;
    const SModelType* mDefaultType = nullptr;
};

// Adds the project types to TheRegistry() in registration order, makes the greeting card the
// default type and answers the registry. Without a registry it throws err_NilPointer.
SModelTypeRegistry* RegisterModelTypes();
