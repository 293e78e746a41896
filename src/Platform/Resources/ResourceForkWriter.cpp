/*
 * Serialises a ResourceMap after measuring it. Write has Measure add up the parts and refuse a map
 * whose offsets would not fit their fields, then appends the parts in file order. Measure,
 * AppendData and AppendReferences walk types and entries in the same order and take the sizes from
 * DataToWrite, which is what makes the offsets agree, so the map must not change during the call.
 */
#include "Platform/Resources/ResourceForkWriter.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceMap.h"

using namespace MacResources;

namespace {

constexpr size_t kHeaderSize = 16;
constexpr size_t kDataStart = kHeaderSize + ResourceMap::kReservedSize;
constexpr size_t kMapHeaderSize = 28;
constexpr size_t kTypeEntrySize = 8;
constexpr size_t kReferenceSize = 12;
constexpr size_t kLastDataOffset = 0xFFFFFF;
constexpr size_t kLastMapOffset = 0xFFFF;
constexpr UInt16 kNoName = 0xFFFF;

// The sizes of the fork's parts, worked out before anything is written.
struct Layout {
    size_t references = 0;
    size_t nameList = 0; // offset in the map
    size_t names = 0;
    size_t data = 0;
};

const char* Measure(const ResourceMap& map, Layout& layout) {
    for (const ResourceTypeList& list : map.Types()) {
        for (const ResourceEntry& entry : list.entries) {
            // Only the start of a resource's data has to fit in 24 bits, so the sum is tested
            // before this resource is added; the last one may run past 16 MB. The names below are
            // tested the same way.
            if (layout.data > kLastDataOffset) return "the resource data passes 16 MB";
            layout.data += 4 + map.DataToWrite(entry).size();
            if (!entry.hasName) continue;
            if (layout.names > ResourceMap::kLastNameOffset) return "the name list passes 32 KB";
            layout.names += 1 + entry.name.size();
        }
        layout.references += list.entries.size();
    }
    // The name list follows the reference lists, so when its offset fits in 16 bits theirs do too.
    // One type with one resource gives 30 + 8 + 12 = 50; a single type can have at most 5458
    // resources.
    layout.nameList = kMapHeaderSize + 2 + map.Types().size() * kTypeEntrySize +
                      layout.references * kReferenceSize;
    if (layout.nameList > kLastMapOffset) return "the resource map has too many resources";
    size_t total = kDataStart + layout.data + layout.nameList + layout.names;
    if (total > 0xFFFFFFFF) return "the resource fork passes 4 GB";
    return nullptr;
}

std::vector<UInt8> Header(const Layout& layout) {
    std::vector<UInt8> header;
    // The order is data offset, map offset, data length, map length.
    AppendBE32(header, UInt32(kDataStart));
    AppendBE32(header, UInt32(kDataStart + layout.data));
    AppendBE32(header, UInt32(layout.data));
    AppendBE32(header, UInt32(layout.nameList + layout.names));
    return header;
}

void AppendData(const ResourceMap& map, std::vector<UInt8>& out,
                std::vector<std::pair<size_t, size_t>>& places) {
    for (const ResourceTypeList& list : map.Types()) {
        for (const ResourceEntry& entry : list.entries) {
            std::span<const UInt8> data = map.DataToWrite(entry);
            AppendBE32(out, UInt32(data.size()));
            // The place is taken after the length is written, so it points at the bytes
            // themselves, counted from the start of the fork; the first is 260.
            places.emplace_back(out.size(), data.size());
            out.insert(out.end(), data.begin(), data.end());
        }
    }
}

void AppendTypeList(const ResourceMap& map, std::vector<UInt8>& out) {
    // With no types this wraps to 0xFFFF, which the reader takes as an empty list.
    AppendBE16(out, UInt16(map.Types().size() - 1));
    // Reference lists are placed from the start of the type list. With two types the first is at 2
    // + 16 = 18, and if it has 3 resources the second is at 18 + 36 = 54.
    size_t references = 2 + map.Types().size() * kTypeEntrySize;
    for (const ResourceTypeList& list : map.Types()) {
        AppendBE32(out, list.type);
        AppendBE16(out, UInt16(list.entries.size() - 1));
        AppendBE16(out, UInt16(references));
        references += list.entries.size() * kReferenceSize;
    }
}

void AppendReferences(const ResourceMap& map, std::vector<UInt8>& out, std::vector<UInt8>& names) {
    // Counts from the start of the resource data and includes each 4-byte length: resources of 10
    // and 5 bytes get the offsets 0 and 14.
    size_t data = 0;
    for (const ResourceTypeList& list : map.Types()) {
        for (const ResourceEntry& entry : list.entries) {
            AppendBE16(out, UInt16(entry.id));
            if (entry.hasName) {
                // Names collect in a buffer of their own, because the name list comes after the
                // references of all types; the buffer's size so far is this name's offset.
                AppendBE16(out, UInt16(names.size()));
                names.push_back(UInt8(entry.name.size()));
                names.insert(names.end(), entry.name.begin(), entry.name.end());
            } else {
                AppendBE16(out, kNoName);
            }
            // The fork being written holds the new data, so the resource is not marked as changed
            // in it.
            out.push_back(UInt8(entry.attributes & ~resChanged));
            AppendBE24(out, UInt32(data));
            AppendBE32(out, 0); // handle, filled in memory by the old system
            data += 4 + map.DataToWrite(entry).size();
        }
    }
}

} // namespace

OSErr ResourceForkWriter::Write(const ResourceMap& map, std::vector<UInt8>& fork,
                                std::vector<std::pair<size_t, size_t>>& places,
                                std::string& message) {
    Layout layout;
    // A refused map returns before fork and places are touched.
    if (const char* reason = Measure(map, layout)) {
        message = std::string("cannot write the resource fork: ") + reason;
        return dskFulErr;
    }
    fork.clear();
    places.clear();
    fork.reserve(kDataStart + layout.data + layout.nameList + layout.names);
    std::vector<UInt8> header = Header(layout);
    fork.insert(fork.end(), header.begin(), header.end());
    fork.insert(fork.end(), map.Reserved().begin(), map.Reserved().end());
    AppendData(map, fork, places);

    // The map starts with a copy of the header, then the next map's handle and the file's
    // reference number, which only mean something in memory.
    fork.insert(fork.end(), header.begin(), header.end());
    AppendBE32(fork, 0);
    AppendBE16(fork, 0);
    AppendBE16(fork, UInt16(map.Attributes() & ~mapChanged));
    AppendBE16(fork, UInt16(kMapHeaderSize));
    AppendBE16(fork, UInt16(layout.nameList));
    AppendTypeList(map, fork);
    std::vector<UInt8> names;
    AppendReferences(map, fork, names);
    fork.insert(fork.end(), names.begin(), names.end());
    return noErr;
}
