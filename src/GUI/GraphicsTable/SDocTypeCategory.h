#pragma once
// The category of one project type in a layout collection, named by the project type's place
// in the catalogue's list of project kinds.

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/Sites/SModelType.h"

class SDocTypeCategory : public SCollectionCategory {
public:
    explicit SDocTypeCategory(const SModelType* type) : SCollectionCategory(true), mType(type) {}

    // Item n + 1 of the kinds' string list, n the type's place in the kinds' list of file
    // types; empty when the type is not listed.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    // The super node's keys, then the project type's Mac file type under "layt".
    void MakeReference(MAERecord& record) const override;
    const SModelType* GetDocType() const { return mType; }

private:
    const SModelType* mType; // not owned
};
