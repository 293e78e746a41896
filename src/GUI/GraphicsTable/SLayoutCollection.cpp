/*
 * Keeps a static table with one slot per collection id, which constructors fill and destructors
 * clear. The static functions walk the table in id order, skip empty slots and leave the real work
 * to each collection's virtual methods, so collection 0 takes precedence over 1.
 */
#include "GUI/GraphicsTable/SLayoutCollection.h"

SLayoutCollection* SLayoutCollection::sCollections[kCollectionCount] = {};

namespace {

// The enum has a fixed SInt32 base, so other values can arrive: 0 and 1 pass, -1 and 2 do not.
bool InTable(SLayoutCollection::COLLECTION_ID id) {
    return id >= 0 && id < SLayoutCollection::kCollectionCount;
}

} // namespace

SLayoutCollection::SLayoutCollection(COLLECTION_ID id) : SCollectionCategory(true), mID(id) {
    if (InTable(id)) sCollections[id] = this;
}

SLayoutCollection::~SLayoutCollection() {
    // The slot may by now hold a newer collection of the same id, which must stay registered.
    if (InTable(mID) && sCollections[mID] == this) sCollections[mID] = nullptr;
}

SLayoutCollection* SLayoutCollection::TheLayoutCollection(COLLECTION_ID id) {
    return InTable(id) ? sCollections[id] : nullptr;
}

void SLayoutCollection::SLoadSubNodes() {
    for (SLayoutCollection* collection : sCollections)
        if (collection != nullptr) collection->LoadSubNodes();
}

// A block counts only when the reference and the handle inside it are both non-null; otherwise the
// next collection is asked.
HORef<SHGlobal> SLayoutCollection::SResolveReference(const AEDesc& record, UInt32 blockType,
                                                     UInt32 blockID) {
    for (SLayoutCollection* collection : sCollections)
        if (collection != nullptr)
            if (HORef<SHGlobal> block = collection->ResolveReference(record, blockType, blockID);
                block != nullptr && Handle(*block) != nullptr)
                return block;
    return HORef<SHGlobal>(nullptr);
}

HORef<SQuilloryModel> SLayoutCollection::SResolveReference(const AEDesc& record,
                                                           bool* calendarExpanded) {
    for (SLayoutCollection* collection : sCollections)
        if (collection != nullptr)
            if (HORef<SQuilloryModel> model =
                    collection->ResolveReference(record, calendarExpanded);
                model != nullptr)
                return model;
    return HORef<SQuilloryModel>(nullptr);
}

// Types are compared by address, not by file type, so an equal copy of a type finds nothing.
SDocTypeCategory* SLayoutCollection::GetDocTypeCategory(const SModelType* type) const {
    if (const NodeList* categories = GetSubCategories())
        for (SCollectionNode* node : *categories)
            if (auto* category = dynamic_cast<SDocTypeCategory*>(node))
                if (category->GetDocType() == type) return category;
    return nullptr;
}
