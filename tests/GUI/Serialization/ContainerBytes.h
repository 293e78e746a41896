#pragma once
// Container files built byte by byte from the file layout, in either byte order, for the tests
// of the container reader and writer: an independent writer to compare with the program's.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <vector>

namespace ContainerBytes {

struct Item {
    UInt32 tag;
    SInt32 id;
    std::string bytes;
    bool noData = false; // stored with size -1

    bool operator==(const Item&) const = default;
};

struct Entry {
    std::string name; // as stored, before the NUL
    UInt16 type = 0;
    UInt16 mask = 0;
    UInt16 category = 0;
    std::string data;
    std::vector<Item> items;
    size_t nameUnits = 0; // 0: as the writer stores the name

    bool operator==(const Entry&) const = default;
};

struct File {
    UInt16 version = 5;
    bool bigEndian = false;
    std::vector<Entry> entries;
};

inline void Put(std::string& out, UInt32 value, int width, bool bigEndian) {
    for (int i = 0; i < width; ++i) {
        const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
        out.push_back(char((value >> shift) & 0xFF));
    }
}

inline size_t NameUnits(const Entry& e) {
    return e.nameUnits != 0 ? e.nameUnits : e.name.size() / 2 + 1;
}

// The bytes of the file, as the layout places them: header, records with names, data blocks
// each followed by its tagged-data area (versions 4 and 5).
inline std::string Build(const File& f) {
    const bool be = f.bigEndian;
    const bool tagged = f.version >= 4;
    std::string out;
    Put(out, 0x0DF0, 2, be);
    Put(out, f.version, 2, be);
    Put(out, UInt32(f.entries.size()), 2, be);
    size_t offset = 6;
    for (const Entry& e : f.entries)
        offset += (tagged ? 16 : 12) + 2 * NameUnits(e);
    for (const Entry& e : f.entries) {
        const size_t dataUnits = (e.data.size() + 1) / 2;
        Put(out, UInt32(offset), 4, be);
        Put(out, e.type, 2, be);
        Put(out, e.mask, 2, be);
        Put(out, e.category, 2, be);
        size_t itemBytes = 0;
        for (const Item& item : e.items)
            itemBytes += item.bytes.size();
        if (tagged) Put(out, UInt32(2 * dataUnits), 4, be);
        out.push_back('\0');
        out.push_back(char(NameUnits(e)));
        std::string name = e.name;
        name.resize(2 * NameUnits(e), '\0');
        out += name;
        offset += 2 + 2 * dataUnits;
        if (tagged) offset += 4 + 12 * e.items.size() + 2 * ((itemBytes + 1) / 2);
    }
    for (const Entry& e : f.entries) {
        Put(out, UInt32((e.data.size() + 1) / 2), 2, be);
        out += e.data;
        if (e.data.size() % 2) out.push_back('\0');
        if (!tagged) continue;
        Put(out, UInt32(e.items.size()), 4, be);
        size_t itemBytes = 0;
        for (const Item& item : e.items) {
            Put(out, item.tag, 4, be);
            Put(out, UInt32(item.id), 4, be);
            Put(out, item.noData ? 0xFFFFFFFFu : UInt32(item.bytes.size()), 4, be);
            out += item.bytes;
            itemBytes += item.bytes.size();
        }
        if (itemBytes % 2) out.push_back('\0');
    }
    return out;
}

} // namespace ContainerBytes
