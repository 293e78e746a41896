#pragma once
// The two collections of layouts the catalogue offers, ready-made designs (0) and blank
// projects (1), each a tree of one category per project type. This is the part that works
// across both; the collections read from folders derive from it.
//
// A layout node's reference record (MakeReference) names its layout with up to three keys:
// keyLayoutType, the project type's Mac file type ('enum', added by the project type's
// category), keyLayoutName, the layout's full entry name ('TEXT', no terminating zero), and
// keyLayoutFile, the layout's file ('fss '). A collection resolves such a record, or any
// record holding these keys among others (the properties of a make-new-document event),
// back to a project model or to one of the layout's stored blocks.

#include "GUI/GlobalMemory/SHGlobal.h"
#include "GUI/GraphicsTable/SDocTypeCategory.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Toolbox/Includes/HORef.h"

class SLayoutCollection : public SCollectionCategory {
public:
    enum COLLECTION_ID : SInt32 { kLayouts = 0, kBlanks = 1, kCollectionCount = 2 };

    static constexpr AEKeyword keyLayoutType = FourCC("layt");
    static constexpr AEKeyword keyLayoutName = FourCC("layn");
    static constexpr AEKeyword keyLayoutFile = FourCC("layd");

    // Registers itself under its id; an id outside the table is not registered.
    explicit SLayoutCollection(COLLECTION_ID id);
    ~SLayoutCollection() override;

    COLLECTION_ID GetCollectionID() const { return mID; }

    // The referenced layout's stored block of that type and id (its 'THMB' thumbnail of a size,
    // its 'PICT' previews 128 and 64), or an empty reference when the collection has no such
    // layout or the layout no such block.
    virtual HORef<SHGlobal> ResolveReference(const AEDesc& record, UInt32 blockType,
                                             UInt32 blockID) = 0;
    // The referenced layout read into a new model, or an empty reference when the collection
    // resolves nothing. *calendarExpanded (when given) tells whether the layout is a calendar
    // whose dates were laid out from its module.
    virtual HORef<SQuilloryModel> ResolveReference(const AEDesc& record,
                                                   bool* calendarExpanded) = 0;

    // The collection registered under the id, or null.
    static SLayoutCollection* TheLayoutCollection(COLLECTION_ID id);
    // Loads both collections (those that exist).
    static void SLoadSubNodes();

    // Asks collection 0 and then collection 1 (those that exist) to resolve the record to a
    // stored block; the first non-empty answer, else an empty reference. A collection's failure
    // (a layout file that cannot be read) is raised.
    static HORef<SHGlobal> SResolveReference(const AEDesc& record, UInt32 blockType,
                                             UInt32 blockID);
    // The same for a model: the first collection that yields one answers, and an empty reference
    // when none does (no collection exists). A record that names no layout, or a layout that is
    // not there, gives the blank model of the default project type, which its "layt" sets, for
    // the card type of new projects. calendarExpanded may be null; when given it is set true
    // for a calendar layout whose dates were laid out (the new document then asks its date),
    // false otherwise. The record may be a make-new-document event's properties (other keys are
    // passed over) or a null descriptor (no keys). A "layd" file that is not there is passed
    // over; one that cannot be read whole raises the reader's UInt16 512 or the file layer's
    // exception.
    static HORef<SQuilloryModel> SResolveReference(const AEDesc& record, bool* calendarExpanded);

    // The category of exactly that project type, null while not loaded or when none is.
    SDocTypeCategory* GetDocTypeCategory(const SModelType* type) const;

private:
    static SLayoutCollection* sCollections[kCollectionCount];

    COLLECTION_ID mID;
};
