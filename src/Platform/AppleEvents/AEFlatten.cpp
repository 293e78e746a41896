/*
 * Turns a descriptor tree into one run of big-endian bytes and back. A descriptor is written as
 * its type, its body size and its body; a list or record body is a count and its items, and an
 * event body is two such runs, attributes before parameters. Writing measures the tree first and
 * then appends it recursively, so BodySize and AppendDesc have to agree on the layout. Reading
 * hands each body to a Reader of its own, and a result is given out only when the whole input has
 * been consumed.
 */
#include "Platform/AppleEvents/AEDataModel.h"

#include "Platform/AppleEvents/AEStorage.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"

#include <cstring>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

using AEStorage::Data;
using AEStorage::Item;
using AEStorage::Kind;

// A type and a body size before every descriptor; a count before every run of items; a keyword
// before every item.
constexpr std::size_t kHeadSize = 8;
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kKeywordSize = 4;
// The smallest item: its keyword and an empty descriptor's head.
constexpr std::size_t kSmallestItem = kKeywordSize + kHeadSize;
// Lists in lists deeper than this are no data of the program's, and would only use up the stack.
constexpr int kDeepest = 32;

std::size_t BodySize(const Data& data);

// A list holding one 4-byte value takes 4 + (4 + 8 + 4) = 20 bytes, or 28 with the list's own
// head.
std::size_t ItemsSize(const std::vector<Item>& items) {
    std::size_t size = kCountSize;
    for (const Item& item : items)
        size += kKeywordSize + kHeadSize + BodySize(item.data);
    return size;
}

std::size_t BodySize(const Data& data) {
    switch (data.kind) {
    case Kind::Plain:
        return data.bytes.size();
    case Kind::List:
    case Kind::Record:
        return ItemsSize(data.items);
    case Kind::Event:
        return ItemsSize(data.attributes) + ItemsSize(data.items);
    }
    return 0;
}

void AppendDesc(std::vector<UInt8>& out, DescType type, const Data& data);

void AppendItems(std::vector<UInt8>& out, const std::vector<Item>& items) {
    AppendBE32(out, UInt32(items.size()));
    for (const Item& item : items) {
        AppendBE32(out, item.keyword);
        AppendDesc(out, item.type, item.data);
    }
}

void AppendDesc(std::vector<UInt8>& out, DescType type, const Data& data) {
    AppendBE32(out, type);
    AppendBE32(out, UInt32(BodySize(data)));
    switch (data.kind) {
    case Kind::Plain:
        out.insert(out.end(), data.bytes.begin(), data.bytes.end());
        break;
    case Kind::List:
    case Kind::Record:
        AppendItems(out, data.items);
        break;
    case Kind::Event:
        AppendItems(out, data.attributes);
        AppendItems(out, data.items);
        break;
    }
}

// The flattened size, or 0 for a descriptor that is none or too large to flatten.
std::size_t FlatSize(const AEDesc* desc) {
    if (AEStorage::CheckDesc(desc) != noErr) return 0;
    // A null descriptor has no body and flattens to its 8-byte head, so 0 is free to mean failure.
    const std::size_t body = desc->dataHandle != nullptr ? BodySize(*desc->dataHandle) : 0;
    const std::size_t size = kHeadSize + body;
    // Size is signed, and the callers cast the result to it, so a larger total would not survive.
    if (size > std::size_t(std::numeric_limits<Size>::max())) return 0;
    return size;
}

// Bytes read from the front, never past their end.
class Reader {
public:
    Reader(const UInt8* bytes, std::size_t size) : mBytes(bytes), mLeft(size) {}

    bool Take32(UInt32& value) {
        if (mLeft < 4) return false;
        value = ReadBE32(mBytes);
        Skip(4);
        return true;
    }
    // The next size bytes as a reader of their own.
    bool TakeRun(std::size_t size, Reader& run) {
        if (size > mLeft) return false;
        run = Reader(mBytes, size);
        Skip(size);
        return true;
    }
    const UInt8* Bytes() const { return mBytes; }
    std::size_t Left() const { return mLeft; }

private:
    void Skip(std::size_t n) {
        mBytes += n;
        mLeft -= n;
    }

    // Points into the caller's buffer, which must outlive the reader and its runs.
    const UInt8* mBytes;
    std::size_t mLeft;
};

bool ReadDesc(Reader& in, int depth, DescType& type, Data& data);

// A keyed run (records, events) holds each keyword once; a list's items all have the keyword
// of list items.
bool ReadItems(Reader& in, int depth, bool keyed, std::vector<Item>& items) {
    UInt32 count = 0;
    // Bounds the count before the reserve: with 30 bytes left at most 2 items of 12 bytes fit, so
    // a larger count is rejected before memory is set aside for it.
    if (!in.Take32(count) || count > in.Left() / kSmallestItem) return false;
    std::unordered_set<AEKeyword> keywords;
    items.reserve(count);
    for (UInt32 i = 0; i < count; ++i) {
        Item item{typeWildCard, typeNull, Data()};
        if (!in.Take32(item.keyword) || !ReadDesc(in, depth + 1, item.type, item.data))
            return false;
        if (!keyed)
            item.keyword = typeWildCard;
        else if (!keywords.insert(item.keyword).second)
            return false;
        items.push_back(std::move(item));
    }
    return true;
}

bool ReadDesc(Reader& in, int depth, DescType& type, Data& data) {
    UInt32 size = 0;
    Reader body(nullptr, 0);
    // Taking the body as a run moves the input past it and keeps nested reads within the declared
    // size.
    if (!in.Take32(type) || !in.Take32(size) || !in.TakeRun(size, body)) return false;
    if (!AEStorage::IsCompositeType(type)) {
        if (type == typeNull && size > 0) return false;
        data = Data();
        data.bytes.assign(body.Bytes(), body.Bytes() + size);
        return true;
    }
    // The outermost descriptor has depth 0, so 32 composites may nest; plain values inside the
    // last are still read.
    if (depth >= kDeepest) return false;
    const Kind kind = type == typeAEList     ? Kind::List
                      : type == typeAERecord ? Kind::Record
                                             : Kind::Event;
    data = Data(kind);
    if (kind == Kind::Event && !ReadItems(body, depth, true, data.attributes)) return false;
    if (!ReadItems(body, depth, kind != Kind::List, data.items)) return false;
    // Bytes left over mean that the size and the items disagree.
    return body.Left() == 0;
}

} // namespace

Size AESizeOfFlattenedDesc(const AEDesc* theAEDesc) {
    return Size(FlatSize(theAEDesc));
}

OSStatus AEFlattenDesc(const AEDesc* theAEDesc, Ptr buffer, Size bufferSize, Size* actualSize) {
    if (OSErr err = AEStorage::CheckDesc(theAEDesc)) return err;
    if (bufferSize < 0 || (buffer == nullptr && bufferSize > 0)) return paramErr;
    const std::size_t size = FlatSize(theAEDesc);
    // CheckDesc has passed by now, so 0 can only mean too large.
    if (size == 0) return memFullErr;
    if (std::size_t(bufferSize) < size) return errAEBufferTooSmall;
    return AEStorage::Guarded([&] {
        std::vector<UInt8> out;
        out.reserve(size);
        if (theAEDesc->dataHandle == nullptr)
            AppendDesc(out, typeNull, Data());
        else
            AppendDesc(out, theAEDesc->descriptorType, *theAEDesc->dataHandle);
        // The bytes are built aside and copied in one step, so running out of memory leaves the
        // buffer untouched.
        std::memcpy(buffer, out.data(), out.size());
        if (actualSize != nullptr) *actualSize = Size(out.size());
        return OSErr(noErr);
    });
}

OSStatus AEUnflattenDesc(const void* buffer, Size bufferSize, AEDesc* result) {
    if (result == nullptr || bufferSize < 0 || (buffer == nullptr && bufferSize > 0))
        return paramErr;
    // Clears the result without disposing of it, so it is the null descriptor after corrupt input
    // and must not own data on entry.
    AEInitializeDesc(result);
    return AEStorage::Guarded([&] {
        Reader in(static_cast<const UInt8*>(buffer), std::size_t(bufferSize));
        DescType type = typeNull;
        Data data;
        if (!ReadDesc(in, 0, type, data) || in.Left() != 0) return OSErr(errAECorruptData);
        // A flattened null descriptor is valid input and leaves the result as cleared, as typeNull
        // may have no handle.
        if (type != typeNull) AEStorage::AdoptData(type, std::move(data), result);
        return OSErr(noErr);
    });
}
