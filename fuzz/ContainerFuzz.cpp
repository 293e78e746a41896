// Resource container files (every project, layout and graphics collection the program opens):
// the file is listed with its data blocks and tagged items, in whichever byte order its magic
// names. A file that reads whole is written again and must read back to the same entries, and
// the second writing must give the same bytes as the first.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/GlobalMemory/SAGlobal.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Utility/SBufferedFile.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MFileSpec.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<HORef<SVexResourceModelData>>;

constexpr size_t kLongestWrittenName = 63;
constexpr SInt64 kLargestArea = 2 * 0xFFFF;

std::string BytesOf(Handle handle) {
    if (handle == nullptr) return {};
    SAGlobal<char> bytes{SHGlobal(handle)};
    return std::string(bytes, size_t(GetHandleSize(handle)));
}

struct Item {
    UInt32 tag;
    SInt32 id;
    std::string bytes;
    bool operator==(const Item&) const = default;
};

struct Entry {
    std::string name;
    UInt16 type, mask, category;
    std::string data;
    std::vector<Item> items;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> Snapshots(const Entries& entries) {
    std::vector<Entry> out;
    for (const auto& model : entries) {
        Entry e{model->Name(),     model->Type(),           model->Mask(),
                model->Category(), BytesOf(*model->Data()), {}};
        for (const auto& item : model->ExtraData())
            e.items.push_back({item->Type(), item->ID(), BytesOf(item->DataHandle())});
        out.push_back(e);
    }
    return out;
}

// Reads the bytes as a container, through a file at the path; false when the file is refused.
bool Read(const std::string& path, const std::string& bytes, Entries& entries, UInt16* version) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return false;
    SBufferedFile file(MFileSpec(spec), fsRdPerm, 4096);
    try {
        SVexResParser parser(file);
        if (version != nullptr) *version = parser.GetHeader().version;
        return parser.Parse(entries, true, true) == 0;
    } catch (UInt16) {
        return false;
    }
}

std::string Write(const Entries& entries, UInt16 version, SInt32& result) {
    gVexResFormat = version;
    std::ostringstream out;
    result = SVexResFormatter(out).Format(entries);
    return out.str();
}

// The name read back from a stored one: a document extension comes off again, since the
// stored name (which a save gives as the file name with its extension) is written as it is.
std::string ReadBackName(const std::string& stored) {
    SVexResParser::value_type record;
    std::memcpy(record.name, stored.data(), stored.size());
    return SVexResParser::HasExtension(record, SInt32(stored.size()))
               ? stored.substr(0, stored.size() - 4)
               : stored;
}

// What the writer keeps of what was read: names cut to what it stores, no items behind an
// empty data block; an area over its limit loses thumbnails, so its items are not compared.
std::vector<Entry> AsWritten(std::vector<Entry> entries, std::vector<bool>& compareItems) {
    for (Entry& e : entries) {
        if (e.name.size() > kLongestWrittenName) e.name.resize(kLongestWrittenName);
        e.name = ReadBackName(e.name);
        if (e.data.empty()) e.items.clear();
        SInt64 area = 0;
        for (const Item& item : e.items)
            area += 12 + SInt64(item.bytes.size());
        compareItems.push_back(area <= kLargestArea);
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("reading a container file");
    const FuzzFiles::Scratch scratch("container");
    const std::string path = scratch / "container";
    Entries entries;
    UInt16 version = 0;
    if (!Read(path, std::string(reinterpret_cast<const char*>(data), size), entries, &version))
        return 0;
    SInt32 result = -1;
    const std::string written = Write(entries, version, result);
    if (result != 0) {
        FUZZ_CHECK(written.empty(), "a refused container left bytes behind");
        return 0;
    }
    std::vector<bool> compareItems;
    std::vector<Entry> expected = AsWritten(Snapshots(entries), compareItems);
    Entries again;
    FUZZ_CHECK(Read(path, written, again, nullptr), "a written container does not read back");
    std::vector<Entry> read = Snapshots(again);
    FUZZ_CHECK(read.size() == expected.size(), "entries lost in a round trip");
    // Names that lost an ending or were cut are written shorter the second time.
    bool namesKept = true;
    for (size_t i = 0; i < read.size(); ++i) {
        if (!compareItems[i]) read[i].items = expected[i].items;
        FUZZ_CHECK(read[i] == expected[i], "an entry changed in a round trip");
        namesKept = namesKept && read[i].name == entries[i]->Name();
    }
    const std::string rewritten = Write(again, version, result);
    FUZZ_CHECK(result == 0, "a container read back cannot be written again");
    FUZZ_CHECK(!namesKept || rewritten == written, "a second writing gives other bytes");
    return 0;
}
