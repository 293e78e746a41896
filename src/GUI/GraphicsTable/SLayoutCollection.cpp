#include "GUI/GraphicsTable/SLayoutCollection.h"

SLayoutCollection* SLayoutCollection::sCollections[kCollectionCount] = {};

namespace {

bool InTable(SLayoutCollection::COLLECTION_ID id) {
    return id >= 0 && id < SLayoutCollection::kCollectionCount;
}

} // namespace

SLayoutCollection::SLayoutCollection(COLLECTION_ID id) : SCollectionCategory(true), mID(id) {
    if (InTable(id)) sCollections[id] = this;
}

SLayoutCollection::~SLayoutCollection() {
    if (InTable(mID) && sCollections[mID] == this) sCollections[mID] = nullptr;
}

SLayoutCollection* SLayoutCollection::TheLayoutCollection(COLLECTION_ID id) {
    return InTable(id) ? sCollections[id] : nullptr;
}

void SLayoutCollection::SLoadSubNodes() {
    for (SLayoutCollection* collection : sCollections)
        if (collection != nullptr) collection->LoadSubNodes();
}

SDocTypeCategory* SLayoutCollection::GetDocTypeCategory(const SModelType* type) const {
    if (const NodeList* categories = GetSubCategories())
        for (SCollectionNode* node : *categories)
            if (auto* category = dynamic_cast<SDocTypeCategory*>(node))
                if (category->GetDocType() == type) return category;
    return nullptr;
}
