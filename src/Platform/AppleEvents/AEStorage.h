#pragma once
// The manager's own representation of descriptor data, shared by the sources of the Apple
// Event Manager and seen by nothing else.

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/MacErrors.h"

#include <initializer_list>
#include <new>
#include <utility>
#include <vector>

namespace AEStorage {

enum class Kind : UInt8 { Plain, List, Record, Event };

struct Item;

} // namespace AEStorage

struct OpaqueAEDataStorageType {
    AEStorage::Kind kind = AEStorage::Kind::Plain;
    std::vector<UInt8> bytes;                // plain data
    std::vector<AEStorage::Item> items;      // items of a list, record or event
    std::vector<AEStorage::Item> attributes; // attributes of an event

    OpaqueAEDataStorageType();
    explicit OpaqueAEDataStorageType(AEStorage::Kind k);
    OpaqueAEDataStorageType(const OpaqueAEDataStorageType& other);
    OpaqueAEDataStorageType(OpaqueAEDataStorageType&& other) noexcept;
    OpaqueAEDataStorageType& operator=(const OpaqueAEDataStorageType& other);
    OpaqueAEDataStorageType& operator=(OpaqueAEDataStorageType&& other) noexcept;
    ~OpaqueAEDataStorageType();
};

namespace AEStorage {

using Data = OpaqueAEDataStorageType;

// One item of a composite descriptor. A null descriptor is kept as type 'null' with empty data.
struct Item {
    AEKeyword keyword;
    DescType type;
    Data data;
};

bool IsCompositeType(DescType type);

// Runs the work, turning a failed allocation into memFullErr.
template <class Work> OSErr Guarded(Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return memFullErr;
    }
}

// paramErr for a missing descriptor, errAENotAEDesc for one whose type and data disagree.
OSErr CheckDesc(const AEDesc* desc);
// The data of a checked descriptor: a list, record or event (any of the kinds given).
OSErr CompositeData(const AEDesc* desc, std::initializer_list<Kind> kinds, Data*& data);

// The descriptor's content as an item (a deep copy) and back.
Item ItemFromDesc(AEKeyword keyword, const AEDesc& desc);
void DescFromItem(const Item& item, AEDesc* result);
// Hands the data over to a new descriptor.
void AdoptData(DescType type, Data&& data, AEDesc* result);

// A file specification ('fss ') and a file-system reference ('fsrf') of an existing item
// coerced into each other: the new bytes, or false when either type is not one of the two or
// the item cannot be found.
bool CoerceFile(DescType fromType, const std::vector<UInt8>& bytes, DescType toType,
                std::vector<UInt8>& result);

// Coerces a value to the type into a new descriptor; errAECoercionFail when there is no way.
OSErr Coerce(DescType fromType, const Data& from, DescType toType, AEDesc* result);

// The item's data read as bytes, coerced to the desired type first (typeWildCard: as it is).
OSErr ReadItemBytes(const Item& item, DescType desiredType, DescType* typeCode, void* dataPtr,
                    Size maximumSize, Size* actualSize);
OSErr ReadItemDesc(const Item& item, DescType desiredType, AEDesc* result);
OSErr SizeOfItem(const Item& item, DescType* typeCode, Size* dataSize);

// The keyed item of the sequence, or null.
Item* FindKey(std::vector<Item>& items, AEKeyword keyword);
const Item* FindKey(const std::vector<Item>& items, AEKeyword keyword);
// Puts the item under its keyword, replacing one that is there.
void PutKeyed(std::vector<Item>& items, Item&& item);

} // namespace AEStorage
