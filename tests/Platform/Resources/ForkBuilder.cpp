/*
 * Lays out a resource fork in memory as header, data and map. BuildFork first groups the resources
 * by type, since the map gives each type one run of references, then writes the data while noting
 * offsets, then the map with its type list, references and names. The header comes last because it
 * holds the sizes of the other parts. The positions returned with the bytes let a test overwrite a
 * chosen field through PutBE16 and PutBE32. All numbers are big-endian.
 */
#include "ForkBuilder.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>

namespace {

void Append16(std::vector<UInt8>& out, UInt16 v) {
    out.push_back(UInt8(v >> 8));
    out.push_back(UInt8(v));
}

void Append32(std::vector<UInt8>& out, UInt32 v) {
    Append16(out, UInt16(v >> 16));
    Append16(out, UInt16(v));
}

// Lists each type once, in order of first appearance; this order fixes both the type list and the
// grouping of the references.
std::vector<ResType> TypesInOrder(const std::vector<FixtureResource>& resources) {
    std::vector<ResType> types;
    for (const FixtureResource& r : resources) {
        bool known = false;
        for (ResType t : types)
            known = known || t == r.type;
        if (!known) types.push_back(r.type);
    }
    return types;
}

} // namespace

// Overwrites bytes in place. The checked access throws when the position is past the end, so a
// wrong offset in a test does not go unnoticed.
void BuiltFork::PutBE16(size_t at, UInt16 value) {
    bytes.at(at) = UInt8(value >> 8);
    bytes.at(at + 1) = UInt8(value);
}

void BuiltFork::PutBE32(size_t at, UInt32 value) {
    PutBE16(at, UInt16(value >> 16));
    PutBE16(at + 2, UInt16(value));
}

BuiltFork BuildFork(const std::vector<FixtureResource>& resources) {
    std::vector<ResType> types = TypesInOrder(resources);
    // Points into the caller's vector, which stays unchanged for the whole call.
    std::vector<const FixtureResource*> ordered;
    for (ResType t : types) {
        for (const FixtureResource& r : resources) {
            if (r.type == t) ordered.push_back(&r);
        }
    }

    std::vector<UInt8> data;
    std::vector<UInt32> dataOffsets;
    for (const FixtureResource* r : ordered) {
        // Taken before the length is written, so the offset leads to the four length bytes and
        // counts from the start of the data area.
        dataOffsets.push_back(UInt32(data.size()));
        Append32(data, UInt32(r->data.size()));
        data.insert(data.end(), r->data.begin(), r->data.end());
    }

    std::vector<UInt8> map(16 + 4 + 2 + 2, 0); // header copy, next map, file, attributes
    // The 24 bytes above and the two 16-bit offsets that follow put the type list at 28.
    size_t typeListInMap = 28;
    // The names follow the type count, 8 bytes per type and 12 per resource. One type with two
    // resources gives 28 + 2 + 8 + 24 = 62.
    size_t nameListInMap = typeListInMap + 2 + 8 * types.size() + 12 * ordered.size();
    Append16(map, UInt16(typeListInMap));
    Append16(map, UInt16(nameListInMap));
    // Counts are stored less one, so a fork without resources gets 0xFFFF here.
    Append16(map, UInt16(types.size() - 1));
    // Reference offsets count from the start of the type list, including its two count bytes.
    size_t referenceOffset = 2 + 8 * types.size();
    for (ResType t : types) {
        size_t count = 0;
        for (const FixtureResource* r : ordered)
            count += r->type == t;
        Append32(map, t);
        Append16(map, UInt16(count - 1));
        Append16(map, UInt16(referenceOffset));
        referenceOffset += 12 * count;
    }
    std::vector<UInt8> names;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const FixtureResource* r = ordered[i];
        Append16(map, UInt16(r->id));
        // A name is found by its offset in the name list; 0xFFFF means that there is none. An
        // empty string still gets an entry, with length 0.
        if (r->name != nullptr) {
            Append16(map, UInt16(names.size()));
            names.push_back(UInt8(std::strlen(r->name)));
            names.insert(names.end(), r->name, r->name + std::strlen(r->name));
        } else {
            Append16(map, 0xFFFF);
        }
        map.push_back(r->attributes);
        // The data offset has 24 bits, the high byte first and then the low 16, which limits the
        // data area to 16 MB.
        map.push_back(UInt8(dataOffsets[i] >> 16));
        Append16(map, UInt16(dataOffsets[i]));
        // These four bytes complete the 12-byte reference: 2 for the ID, 2 for the name, 1 for
        // attributes, 3 for the offset and 4 left zero.
        Append32(map, 0);
    }
    map.insert(map.end(), names.begin(), names.end());

    BuiltFork fork;
    size_t dataStart = 16;
    // From here positions count from the start of the fork, so offsets inside the map have this
    // added.
    fork.map = dataStart + data.size();
    Append32(fork.bytes, UInt32(dataStart));
    Append32(fork.bytes, UInt32(fork.map));
    Append32(fork.bytes, UInt32(data.size()));
    Append32(fork.bytes, UInt32(map.size()));
    fork.bytes.insert(fork.bytes.end(), data.begin(), data.end());
    fork.bytes.insert(fork.bytes.end(), map.begin(), map.end());
    fork.typeList = fork.map + typeListInMap;
    fork.references = fork.typeList + 2 + 8 * types.size();
    fork.names = fork.map + nameListInMap;
    return fork;
}

std::string HandleText(Handle h) {
    if (h == nullptr || *h == nullptr) return {};
    // The length comes from the handle, so zero bytes inside the data are kept.
    return std::string(*h, size_t(GetHandleSize(h)));
}

std::string PascalText(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}
