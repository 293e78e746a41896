#pragma once
// A layout file that holds several layouts, and the base of the folder categories: shown by its
// name without a project type's extension and without its 2-character ordering prefix, sorted
// by the name as stored on disc.

#include "GUI/GraphicsTable/SCollectionCategory.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MFolderIterator.h"

class SBMLayoutCategory : public SCollectionCategory {
public:
    // Sort names compared with case and diacritical marks significant.
    class CatCompare : public SCollectionNode::Compare {
    public:
        CatCompare() : Compare(false) {}
        bool compare(SCollectionNode* const& a, SCollectionNode* const& b) const override;
    };

    // The item the iterator stands on.
    SBMLayoutCategory(const MFolderIterator& item, unsigned char canHaveSubCategories);

    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    Compare* GetSortCompare() const override { return new CatCompare; }
    // One layout per entry of the file.
    void LoadSubNodes() override;
    virtual const unsigned char* GetSortName() const { return mFile->Name(); }

protected:
    const HORef<MFileSpec>& GetFile() const { return mFile; }

private:
    HORef<MFileSpec> mFile;
};
