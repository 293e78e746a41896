// Descriptor lists, keyed records and the parameters of Apple events.

#include "Platform/AppleEvents/AEDataModel.h"

#include "Platform/AppleEvents/AEStorage.h"
#include "Platform/Core/MacErrors.h"

using AEStorage::Data;
using AEStorage::Item;
using AEStorage::Kind;

namespace {

// Positions work on all three composite kinds for reading, counting and deleting, but the puts by
// index name Kind::List alone, since an item added by position has no keyword of its own. For an
// event these calls see its items, not its attributes.
constexpr std::initializer_list<Kind> kIndexed = {Kind::List, Kind::Record, Kind::Event};
// Lists are left out because their items are stored under typeWildCard, so a keyword could not
// tell them apart.
constexpr std::initializer_list<Kind> kKeyed = {Kind::Record, Kind::Event};

// The existing item at a 1-based index.
OSErr ItemAt(Data* data, SInt32 index, Item*& item) {
    // Unlike in PutAt, 0 is out of range here, so an empty list has no valid index.
    if (index < 1 || index > SInt32(data->items.size())) return errAEIllegalIndex;
    item = &data->items[index - 1];
    return noErr;
}

// Stores the item at a 1-based index: replaces it, or appends for 0 and count + 1.
OSErr PutAt(Data* data, SInt32 index, Item&& item) {
    SInt32 count = SInt32(data->items.size());
    // With 3 items, 0 and 4 append, 2 replaces the second, and 5 or -1 gives errAEIllegalIndex.
    if (index == 0 || index == count + 1) {
        data->items.push_back(std::move(item));
        return noErr;
    }
    if (index < 0 || index > count) return errAEIllegalIndex;
    data->items[index - 1] = std::move(item);
    return noErr;
}

// Checks the type and data as AECreateDesc does, but fills an item in place of a descriptor. The
// item must come with empty data, because a dataSize of 0 leaves its bytes alone. When a check
// fails the item is unchanged.
OSErr PlainItem(AEKeyword keyword, DescType typeCode, const void* dataPtr, Size dataSize,
                Item& item) {
    if (dataSize < 0 || (dataPtr == nullptr && dataSize > 0)) return paramErr;
    if (AEStorage::IsCompositeType(typeCode)) return errAEWrongDataType;
    if (typeCode == typeNull && dataSize > 0) return paramErr;
    item.keyword = keyword;
    item.type = typeCode;
    const UInt8* bytes = static_cast<const UInt8*>(dataPtr);
    if (dataSize > 0) item.data.bytes.assign(bytes, bytes + dataSize);
    return noErr;
}

} // namespace

// The first two parameters are ignored. One flag picks both type and kind, so the two agree. The
// result's old handle is overwritten, so it must not own data on entry.
OSErr AECreateList(const void*, Size, Boolean isRecord, AEDescList* resultList) {
    if (resultList == nullptr) return paramErr;
    return AEStorage::Guarded([&] {
        AEStorage::AdoptData(isRecord ? typeAERecord : typeAEList,
                             Data(isRecord ? Kind::Record : Kind::List), resultList);
        return noErr;
    });
}

OSErr AECountItems(const AEDescList* theAEDescList, SInt32* theCount) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAEDescList, kIndexed, data)) return err;
    if (theCount == nullptr) return paramErr;
    *theCount = SInt32(data->items.size());
    return noErr;
}

// Stores a copy of plain bytes; a nested list has to go through AEPutDesc, as PlainItem refuses
// composite types.
OSErr AEPutPtr(AEDescList* theAEDescList, SInt32 index, DescType typeCode, const void* dataPtr,
               Size dataSize) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAEDescList, {Kind::List}, data)) return err;
    return AEStorage::Guarded([&] {
        Item item{typeWildCard, typeNull, Data()};
        if (OSErr err = PlainItem(typeWildCard, typeCode, dataPtr, dataSize, item)) return err;
        return PutAt(data, index, std::move(item));
    });
}

// The caller keeps ownership of theAEDesc. A null descriptor is accepted and becomes a null item.
OSErr AEPutDesc(AEDescList* theAEDescList, SInt32 index, const AEDesc* theAEDesc) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAEDescList, {Kind::List}, data)) return err;
    if (OSErr err = AEStorage::CheckDesc(theAEDesc)) return err;
    return AEStorage::Guarded([&] {
        // The copy is made first, so a list can be put into itself.
        return PutAt(data, index, AEStorage::ItemFromDesc(typeWildCard, *theAEDesc));
    });
}

OSErr AEGetNthPtr(const AEDescList* theAEDescList, SInt32 index, DescType desiredType,
                  AEKeyword* theAEKeyword, DescType* typeCode, void* dataPtr, Size maximumSize,
                  Size* actualSize) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAEDescList, kIndexed, data)) return err;
    Item* item = nullptr;
    if (OSErr err = ItemAt(data, index, item)) return err;
    return AEStorage::Guarded([&] {
        OSErr err = AEStorage::ReadItemBytes(*item, desiredType, typeCode, dataPtr, maximumSize,
                                             actualSize);
        // The keyword is written only after a successful read; for a list's item it is
        // typeWildCard.
        if (err == noErr && theAEKeyword) *theAEKeyword = item->keyword;
        return err;
    });
}

// Gives a new descriptor that the caller has to dispose of. It can return a nested list, which
// AEGetNthPtr refuses with errAEWrongDataType.
OSErr AEGetNthDesc(const AEDescList* theAEDescList, SInt32 index, DescType desiredType,
                   AEKeyword* theAEKeyword, AEDesc* result) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAEDescList, kIndexed, data)) return err;
    if (result == nullptr) return paramErr;
    Item* item = nullptr;
    if (OSErr err = ItemAt(data, index, item)) return err;
    return AEStorage::Guarded([&] {
        OSErr err = AEStorage::ReadItemDesc(*item, desiredType, result);
        if (err == noErr && theAEKeyword) *theAEKeyword = item->keyword;
        return err;
    });
}

// Reports the stored type and size with no coercion, so the size may differ from what AEGetNthPtr
// returns for another type. A nested composite reports 0.
OSErr AESizeOfNthItem(const AEDescList* theAEDescList, SInt32 index, DescType* typeCode,
                      Size* dataSize) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAEDescList, kIndexed, data)) return err;
    Item* item = nullptr;
    if (OSErr err = ItemAt(data, index, item)) return err;
    return AEStorage::SizeOfItem(*item, typeCode, dataSize);
}

OSErr AEDeleteItem(AEDescList* theAEDescList, SInt32 index) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAEDescList, kIndexed, data)) return err;
    Item* item = nullptr;
    // Called for its range check; the erase below goes by index.
    if (OSErr err = ItemAt(data, index, item)) return err;
    // Later items move down by one: after deleting item 2 of 4, the old item 3 is item 2, so a
    // loop that deletes as it goes should run from the end.
    data->items.erase(data->items.begin() + (index - 1));
    return noErr;
}

OSErr AEPutKeyPtr(AERecord* theAERecord, AEKeyword theAEKeyword, DescType typeCode,
                  const void* dataPtr, Size dataSize) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAERecord, kKeyed, data)) return err;
    return AEStorage::Guarded([&] {
        Item item{theAEKeyword, typeNull, Data()};
        // The checks come before the put, so a refused value leaves the item already under the
        // keyword in place.
        if (OSErr err = PlainItem(theAEKeyword, typeCode, dataPtr, dataSize, item)) return err;
        AEStorage::PutKeyed(data->items, std::move(item));
        return noErr;
    });
}

OSErr AEPutKeyDesc(AERecord* theAERecord, AEKeyword theAEKeyword, const AEDesc* theAEDesc) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAERecord, kKeyed, data)) return err;
    if (OSErr err = AEStorage::CheckDesc(theAEDesc)) return err;
    return AEStorage::Guarded([&] {
        // The argument is a finished deep copy before the record changes, so a record can be put
        // into itself.
        AEStorage::PutKeyed(data->items, AEStorage::ItemFromDesc(theAEKeyword, *theAEDesc));
        return noErr;
    });
}

OSErr AEGetKeyPtr(const AERecord* theAERecord, AEKeyword theAEKeyword, DescType desiredType,
                  DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAERecord, kKeyed, data)) return err;
    const Item* item = AEStorage::FindKey(data->items, theAEKeyword);
    // A missing keyword gets its own error here, before any attempt to coerce a value.
    if (item == nullptr) return errAEDescNotFound;
    return AEStorage::Guarded([&] {
        return AEStorage::ReadItemBytes(*item, desiredType, typeCode, dataPtr, maximumSize,
                                        actualSize);
    });
}

OSErr AEGetKeyDesc(const AERecord* theAERecord, AEKeyword theAEKeyword, DescType desiredType,
                   AEDesc* result) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAERecord, kKeyed, data)) return err;
    if (result == nullptr) return paramErr;
    const Item* item = AEStorage::FindKey(data->items, theAEKeyword);
    if (item == nullptr) return errAEDescNotFound;
    return AEStorage::Guarded([&] { return AEStorage::ReadItemDesc(*item, desiredType, result); });
}

OSErr AESizeOfKeyDesc(const AERecord* theAERecord, AEKeyword theAEKeyword, DescType* typeCode,
                      Size* dataSize) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAERecord, kKeyed, data)) return err;
    const Item* item = AEStorage::FindKey(data->items, theAEKeyword);
    if (item == nullptr) return errAEDescNotFound;
    return AEStorage::SizeOfItem(*item, typeCode, dataSize);
}

OSErr AEDeleteKeyDesc(AERecord* theAERecord, AEKeyword theAEKeyword) {
    Data* data = nullptr;
    if (OSErr err = AEStorage::CompositeData(theAERecord, kKeyed, data)) return err;
    Item* item = AEStorage::FindKey(data->items, theAEKeyword);
    if (item == nullptr) return errAEDescNotFound;
    // Turns the pointer from FindKey into an index, as erase needs an iterator; the pointer must
    // not be used afterwards.
    data->items.erase(data->items.begin() + (item - data->items.data()));
    return noErr;
}
