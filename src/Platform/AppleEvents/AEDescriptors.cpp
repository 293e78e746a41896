/*
 * Holds the life cycle of a descriptor: creating, copying, reading and disposing of the storage
 * behind its handle, plus the helpers that move values between descriptors and the items of lists,
 * records and events. A descriptor owns one heap-allocated storage object, or none when its type
 * is typeNull, and CheckDesc tests that pairing. Items hold their storage by value, so copying or
 * deleting the outer object takes the whole tree with it. The constructors and the destructor
 * share one counter of live storage objects.
 */
#include "Platform/AppleEvents/AEDataModel.h"

#include "Platform/AppleEvents/AEStorage.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <cstring>

namespace {

// Counts storage objects, not descriptors: an item embeds one of its own, so a list of three plain
// items stands at 4.
SInt32 sDataInUse = 0;

} // namespace

OpaqueAEDataStorageType::OpaqueAEDataStorageType() {
    ++sDataInUse;
}

OpaqueAEDataStorageType::OpaqueAEDataStorageType(AEStorage::Kind k) : kind(k) {
    ++sDataInUse;
}

// Copying the items runs this constructor again for their data, so nested lists are copied to the
// bottom and counted level by level.
OpaqueAEDataStorageType::OpaqueAEDataStorageType(const OpaqueAEDataStorageType& other)
    : kind(other.kind), bytes(other.bytes), items(other.items), attributes(other.attributes) {
    ++sDataInUse;
}

// Being noexcept lets a growing vector of items move them instead of copying whole trees. The
// source still counts until its destructor runs.
OpaqueAEDataStorageType::OpaqueAEDataStorageType(OpaqueAEDataStorageType&& other) noexcept
    : kind(other.kind), bytes(std::move(other.bytes)), items(std::move(other.items)),
      attributes(std::move(other.attributes)) {
    ++sDataInUse;
}

OpaqueAEDataStorageType&
OpaqueAEDataStorageType::operator=(const OpaqueAEDataStorageType& other) = default;

OpaqueAEDataStorageType&
OpaqueAEDataStorageType::operator=(OpaqueAEDataStorageType&& other) noexcept = default;

OpaqueAEDataStorageType::~OpaqueAEDataStorageType() {
    --sDataInUse;
}

SInt32 AEDescriptorsInUse() {
    return sDataInUse;
}

namespace AEStorage {

bool IsCompositeType(DescType type) {
    return type == typeAEList || type == typeAERecord || type == typeAppleEvent;
}

OSErr CheckDesc(const AEDesc* desc) {
    if (desc == nullptr) return paramErr;
    // It is an error when just one side is null: typeNull with a handle, or another type without
    // one.
    if ((desc->descriptorType == typeNull) != (desc->dataHandle == nullptr)) return errAENotAEDesc;
    return noErr;
}

OSErr CompositeData(const AEDesc* desc, std::initializer_list<Kind> kinds, Data*& data) {
    if (OSErr err = CheckDesc(desc)) return err;
    if (desc->dataHandle == nullptr) return errAEWrongDataType;
    // The storage's kind decides, not the descriptor's type, and data stays unset on failure.
    if (std::find(kinds.begin(), kinds.end(), desc->dataHandle->kind) == kinds.end())
        return errAEWrongDataType;
    data = desc->dataHandle;
    return noErr;
}

Item ItemFromDesc(AEKeyword keyword, const AEDesc& desc) {
    if (desc.dataHandle == nullptr) return Item{keyword, typeNull, Data()};
    return Item{keyword, desc.descriptorType, *desc.dataHandle};
}

void DescFromItem(const Item& item, AEDesc* result) {
    // A null item still embeds an empty storage object, but a null descriptor must have no handle.
    if (item.type == typeNull) {
        AEInitializeDesc(result);
        return;
    }
    // Allocation comes first, so if it throws the result keeps its old fields. An old handle is
    // overwritten, not deleted.
    result->dataHandle = new Data(item.data);
    result->descriptorType = item.type;
}

void AdoptData(DescType type, Data&& data, AEDesc* result) {
    result->dataHandle = new Data(std::move(data));
    result->descriptorType = type;
}

Item* FindKey(std::vector<Item>& items, AEKeyword keyword) {
    auto it = std::find_if(items.begin(), items.end(),
                           [keyword](const Item& i) { return i.keyword == keyword; });
    return it == items.end() ? nullptr : &*it;
}

const Item* FindKey(const std::vector<Item>& items, AEKeyword keyword) {
    auto it = std::find_if(items.begin(), items.end(),
                           [keyword](const Item& i) { return i.keyword == keyword; });
    return it == items.end() ? nullptr : &*it;
}

// Keeps keywords unique within the sequence, which matters because FindKey returns the first
// match. A replaced item keeps its position.
void PutKeyed(std::vector<Item>& items, Item&& item) {
    if (Item* present = FindKey(items, item.keyword))
        *present = std::move(item);
    else
        items.push_back(std::move(item));
}

OSErr ReadItemDesc(const Item& item, DescType desiredType, AEDesc* result) {
    if (desiredType == typeWildCard || desiredType == item.type) {
        DescFromItem(item, result);
        return noErr;
    }
    return Coerce(item.type, item.data, desiredType, result);
}

OSErr ReadItemBytes(const Item& item, DescType desiredType, DescType* typeCode, void* dataPtr,
                    Size maximumSize, Size* actualSize) {
    if (maximumSize < 0 || (dataPtr == nullptr && maximumSize > 0)) return paramErr;
    AEDesc value;
    AEInitializeDesc(&value);
    if (OSErr err = ReadItemDesc(item, desiredType, &value)) return err;
    OSErr err = noErr;
    if (value.dataHandle != nullptr && value.dataHandle->kind != Kind::Plain) {
        err = errAEWrongDataType;
    } else {
        // With 10 bytes of data and a maximumSize of 4, 4 bytes are copied and actualSize becomes
        // 10, so the caller can see the cut.
        Size size = AEGetDescDataSize(&value);
        if (maximumSize > 0 && size > 0)
            std::memcpy(dataPtr, value.dataHandle->bytes.data(), std::min(size, maximumSize));
        if (typeCode) *typeCode = value.descriptorType;
        if (actualSize) *actualSize = size;
    }
    AEDisposeDesc(&value);
    return err;
}

OSErr SizeOfItem(const Item& item, DescType* typeCode, Size* dataSize) {
    if (typeCode) *typeCode = item.type;
    if (dataSize) *dataSize = item.data.kind == Kind::Plain ? Size(item.data.bytes.size()) : 0;
    return noErr;
}

} // namespace AEStorage

void AEInitializeDesc(AEDesc* desc) {
    desc->descriptorType = typeNull;
    desc->dataHandle = nullptr;
}

OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result) {
    if (result == nullptr || dataSize < 0 || (dataPtr == nullptr && dataSize > 0)) return paramErr;
    if (AEStorage::IsCompositeType(typeCode)) return errAEWrongDataType;
    if (typeCode == typeNull) {
        if (dataSize > 0) return paramErr;
        AEInitializeDesc(result);
        return noErr;
    }
    return AEStorage::Guarded([&] {
        AEStorage::Data data;
        const UInt8* bytes = static_cast<const UInt8*>(dataPtr);
        // A size of 0 still gets a handle with no bytes, as a type other than typeNull must have
        // one.
        if (dataSize > 0) data.bytes.assign(bytes, bytes + dataSize);
        AEStorage::AdoptData(typeCode, std::move(data), result);
        return noErr;
    });
}

OSErr AEDisposeDesc(AEDesc* theAEDesc) {
    if (theAEDesc == nullptr) return paramErr;
    delete theAEDesc->dataHandle;
    // Resetting to the null descriptor makes a second call harmless, since deleting a null handle
    // does nothing.
    AEInitializeDesc(theAEDesc);
    return noErr;
}

OSErr AEDuplicateDesc(const AEDesc* theAEDesc, AEDesc* result) {
    if (result == nullptr) return paramErr;
    if (OSErr err = AEStorage::CheckDesc(theAEDesc)) return err;
    return AEStorage::Guarded([&] {
        if (theAEDesc->dataHandle == nullptr) {
            AEInitializeDesc(result);
        } else {
            // The copy is complete before result is touched, so a failed allocation leaves result
            // as it was.
            AEDataStorage copy = new AEStorage::Data(*theAEDesc->dataHandle);
            result->descriptorType = theAEDesc->descriptorType;
            result->dataHandle = copy;
        }
        return noErr;
    });
}

Size AEGetDescDataSize(const AEDesc* theAEDesc) {
    if (AEStorage::CheckDesc(theAEDesc) != noErr || theAEDesc->dataHandle == nullptr) return 0;
    const AEStorage::Data& data = *theAEDesc->dataHandle;
    return data.kind == AEStorage::Kind::Plain ? Size(data.bytes.size()) : 0;
}

OSErr AEGetDescData(const AEDesc* theAEDesc, void* dataPtr, Size maximumSize) {
    if (OSErr err = AEStorage::CheckDesc(theAEDesc)) return err;
    if (maximumSize < 0 || (dataPtr == nullptr && maximumSize > 0)) return paramErr;
    if (theAEDesc->dataHandle == nullptr) return noErr;
    const AEStorage::Data& data = *theAEDesc->dataHandle;
    if (data.kind != AEStorage::Kind::Plain) return errAEWrongDataType;
    // Data longer than the buffer is cut without an error; AEGetDescDataSize gives the full
    // length.
    Size count = std::min(Size(data.bytes.size()), maximumSize);
    if (count > 0) std::memcpy(dataPtr, data.bytes.data(), count);
    return noErr;
}
