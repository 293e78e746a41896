/*
 * Parses the bytes of a resource fork into a ResourceMap. Run takes the header, the map header,
 * the type list and each type's reference list in that order, since each step sets the areas or
 * offsets that the next one reads. The first damage found stops the parse and is described in the
 * message; entries added until then stay in the map, so the caller must discard it. Entries record
 * where their data lies in the fork, and the data itself is not copied.
 */
#include "Platform/Resources/ResourceForkReader.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceMap.h"

#include <algorithm>

using namespace MacResources;

namespace {

constexpr size_t kHeaderSize = 16;
constexpr size_t kReservedEnd = kHeaderSize + ResourceMap::kReservedSize;
constexpr size_t kMapHeaderSize = 28;
constexpr size_t kTypeEntrySize = 8;
constexpr size_t kReferenceSize = 12;
constexpr UInt16 kNoName = 0xFFFF;

std::string TypeText(ResType type) {
    std::string text = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = char(type >> shift);
        // Bytes outside printable ASCII become a question mark, also where char is signed and
        // bytes from 0x80 up are negative.
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text + "'";
}

std::string Describe(ResType type, SInt16 id) {
    return TypeText(type) + " " + std::to_string(id);
}

// A part of the fork; every read in it is checked against its size first.
struct Area {
    const UInt8* base = nullptr;
    size_t size = 0;

    bool Has(size_t offset, size_t length) const {
        // The subtraction cannot wrap because offset <= size is tested first, while offset +
        // length could. With size 30 and offset 28, a length of 2 fits and 3 does not.
        return offset <= size && length <= size - offset;
    }
    const UInt8* At(size_t offset) const { return base + offset; }
};

class Parser {
public:
    // The parser keeps references, so the fork, the map and the message must outlive it.
    Parser(const std::vector<UInt8>& fork, ResourceMap& map, std::string& message)
        : mFork(fork), mMap(map), mMessage(message) {}

    OSErr Run() {
        if (mFork.empty()) {
            mMessage = "the resource fork is empty";
            return eofErr;
        }
        if (!ReadHeader() || !ReadMapHeader() || !ReadTypes()) return mapReadErr;
        return noErr;
    }

private:
    bool Fail(std::string text) {
        mMessage = "damaged resource fork: " + std::move(text);
        return false;
    }

    bool Within(UInt32 offset, UInt32 length) const {
        // The sum is made in 64 bits: in 32 bits, offset 0xFFFFFFFF with length 2 would wrap to 1
        // and seem to fit.
        return UInt64(offset) + length <= mFork.size();
    }

    bool ReadHeader();
    bool ReadMapHeader();
    bool ReadTypes();
    bool ReadReferences(ResType type, size_t offset, size_t count);
    bool ReadReference(ResType type, const UInt8* reference, ResourceEntry& entry);

    const std::vector<UInt8>& mFork;
    ResourceMap& mMap;
    std::string& mMessage;
    Area mData;
    Area mMapArea;
    size_t mTypeList = 0;
    size_t mNameList = 0;
};

bool Parser::ReadHeader() {
    size_t size = mFork.size();
    if (size < kHeaderSize) {
        return Fail(std::to_string(size) + " bytes, shorter than the 16-byte header");
    }
    UInt32 dataOffset = ReadBE32(&mFork[0]);
    UInt32 mapOffset = ReadBE32(&mFork[4]);
    UInt32 dataLength = ReadBE32(&mFork[8]);
    UInt32 mapLength = ReadBE32(&mFork[12]);
    std::string forkSize = " the end of the fork (" + std::to_string(size) + " bytes)";
    if (!Within(dataOffset, dataLength)) {
        return Fail("the resource data (" + std::to_string(dataLength) + " bytes at " +
                    std::to_string(dataOffset) + ") runs past" + forkSize);
    }
    if (!Within(mapOffset, mapLength)) {
        return Fail("the resource map (" + std::to_string(mapLength) + " bytes at " +
                    std::to_string(mapOffset) + ") runs past" + forkSize);
    }
    mData = Area{mFork.data() + dataOffset, dataLength};
    mMapArea = Area{mFork.data() + mapOffset, mapLength};
    // The data or the map may start before byte 256, and copying stops there; the rest of the
    // map's reserved bytes keep their zeros. With the data at 100 and the map after it, bytes 16
    // to 99 are copied, 84 in all.
    size_t reservedEnd = std::min({kReservedEnd, size_t(dataOffset), size_t(mapOffset), size});
    for (size_t i = kHeaderSize; i < reservedEnd; ++i)
        mMap.Reserved()[i - kHeaderSize] = mFork[i];
    return true;
}

bool Parser::ReadMapHeader() {
    if (mMapArea.size < kMapHeaderSize + 2) {
        return Fail("the resource map has " + std::to_string(mMapArea.size) +
                    " bytes, too few for its header and type count");
    }
    // The first 22 bytes, a header copy, a handle and a file number, are passed over. mapChanged
    // is cleared because the map now matches its file.
    mMap.SetAttributes(UInt16(ReadBE16(mMapArea.At(22)) & ~mapChanged));
    mTypeList = ReadBE16(mMapArea.At(24));
    mNameList = ReadBE16(mMapArea.At(26));
    // An offset below 28 would put the type list inside the map header.
    if (mTypeList < kMapHeaderSize || !mMapArea.Has(mTypeList, 2)) {
        return Fail("the type list offset " + std::to_string(mTypeList) +
                    " lies outside the resource map");
    }
    // The name list may start exactly at the end of the map, as it does in a fork without names.
    if (mNameList < kMapHeaderSize || mNameList > mMapArea.size) {
        return Fail("the name list offset " + std::to_string(mNameList) +
                    " lies outside the resource map");
    }
    return true;
}

bool Parser::ReadTypes() {
    // Counts are stored less one, so 0xFFFF is an empty list.
    size_t types = UInt16(ReadBE16(mMapArea.At(mTypeList)) + 1);
    if (!mMapArea.Has(mTypeList + 2, types * kTypeEntrySize)) {
        return Fail("the type list of " + std::to_string(types) +
                    " types runs past the end of the resource map");
    }
    for (size_t i = 0; i < types; ++i) {
        const UInt8* entry = mMapArea.At(mTypeList + 2 + i * kTypeEntrySize);
        ResType type = ReadBE32(entry);
        size_t count = UInt16(ReadBE16(entry + 4) + 1);
        // The stored offset counts from the type list, not from the map. With the type list at 28
        // and one type, a stored 10 gives 38, just past the 2-byte count and the 8-byte entry.
        size_t references = mTypeList + ReadBE16(entry + 6);
        if (mMap.FindType(type) != nullptr) {
            return Fail("the type " + TypeText(type) + " is listed twice");
        }
        if (!mMapArea.Has(references, count * kReferenceSize)) {
            return Fail("the reference list of " + std::to_string(count) + " " + TypeText(type) +
                        " resources runs past the end of the resource map");
        }
        // A type with no resources adds no entry, so it does not appear in the map at all.
        if (!ReadReferences(type, references, count)) return false;
    }
    return true;
}

bool Parser::ReadReferences(ResType type, size_t offset, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        ResourceEntry entry;
        if (!ReadReference(type, mMapArea.At(offset + i * kReferenceSize), entry)) return false;
        mMap.Add(type, std::move(entry));
    }
    return true;
}

// A reference has 12 bytes: ID (2), name offset (2), attributes (1), data offset (3) and a handle
// (4) that is ignored.
bool Parser::ReadReference(ResType type, const UInt8* reference, ResourceEntry& entry) {
    entry.id = SInt16(ReadBE16(reference));
    UInt16 nameOffset = ReadBE16(reference + 2);
    entry.attributes = UInt8(reference[4] & ~resChanged);
    size_t dataOffset = ReadBE24(reference + 5);
    if (nameOffset != kNoName) {
        size_t name = mNameList + nameOffset;
        // The length byte must be known to lie in the map before it is read to check the rest of
        // the name.
        if (!mMapArea.Has(name, 1) || !mMapArea.Has(name + 1, *mMapArea.At(name))) {
            return Fail("the name of " + Describe(type, entry.id) +
                        " lies past the end of the name list");
        }
        entry.hasName = true;
        entry.name.assign(reinterpret_cast<const char*>(mMapArea.At(name + 1)), *mMapArea.At(name));
    }
    // The data is checked in the same two steps: first the 4-byte length, then as many bytes as it
    // says.
    if (!mData.Has(dataOffset, 4) || !mData.Has(dataOffset + 4, ReadBE32(mData.At(dataOffset)))) {
        return Fail("the data of " + Describe(type, entry.id) + " at " +
                    std::to_string(dataOffset) + " runs past the end of the resource data");
    }
    // The stored offset counts from the resource data and leads to the length; the entry's offset
    // counts from the start of the fork and skips the length. With the data at 256, a stored 0
    // becomes 260.
    entry.dataOffset = size_t(mData.At(dataOffset + 4) - mFork.data());
    entry.dataLength = ReadBE32(mData.At(dataOffset));
    return true;
}

} // namespace

OSErr ResourceForkReader::Read(const std::vector<UInt8>& fork, ResourceMap& map,
                               std::string& message) {
    return Parser(fork, map, message).Run();
}
