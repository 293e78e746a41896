#pragma once
// The two collections of layouts the catalogue offers, ready-made designs (0) and blank
// projects (1), each a tree of one category per project type. This is the part that works
// across both; the collections read from folders derive from it.

#include "GUI/GraphicsTable/SDocTypeCategory.h"

class SLayoutCollection : public SCollectionCategory {
public:
    enum COLLECTION_ID : SInt32 { kLayouts = 0, kBlanks = 1, kCollectionCount = 2 };

    // Registers itself under its id; an id outside the table is not registered.
    explicit SLayoutCollection(COLLECTION_ID id);
    ~SLayoutCollection() override;

    COLLECTION_ID GetCollectionID() const { return mID; }

    // The collection registered under the id, or null.
    static SLayoutCollection* TheLayoutCollection(COLLECTION_ID id);
    // Loads both collections (those that exist).
    static void SLoadSubNodes();

    // The category of exactly that project type, null while not loaded or when none is.
    SDocTypeCategory* GetDocTypeCategory(const SModelType* type) const;

private:
    static SLayoutCollection* sCollections[kCollectionCount];

    COLLECTION_ID mID;
};
