/*
 * Entry values travel both ways here: Model and Models turn them into the program's resource
 * objects, and Snapshot and Snapshots turn those back, so that tests can compare with plain
 * equality. Write runs the formatter into a string under a chosen format version, and the
 * fixture's Read puts a string on disk and runs the parser over it.
 */
#pragma once
// Reading and writing containers in the tests: bytes through a file on disk into the reader,
// entries through the writer into bytes, and entries as plain values to compare.

#include "GUI/GlobalMemory/SAGlobal.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/Serialization/ContainerBytes.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Utility/SBufferedFile.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/FileTestSupport.h"

#include <cstring>
#include <ostream>
#include <sstream>

namespace ContainerTest {

using ContainerBytes::Entry;
using ContainerBytes::File;
using ContainerBytes::Item;
using Entries = std::vector<HORef<SVexResourceModelData>>;

} // namespace ContainerTest

namespace ContainerBytes {

// It stands in the namespace of Entry so that argument-dependent lookup finds it when a failed
// comparison is printed. The tag is shown as its four bytes lie in memory, so its letters read
// backwards on a little-endian host.
inline std::ostream& operator<<(std::ostream& os, const Entry& e) {
    os << "{\"" << e.name << "\" " << e.type << '/' << e.mask << '/' << e.category << " data "
       << e.data.size() << " bytes, items";
    for (const Item& item : e.items)
        os << ' ' << std::string(reinterpret_cast<const char*>(&item.tag), 4) << ':' << item.id
           << ':' << item.bytes.size();
    return os << '}';
}

} // namespace ContainerBytes

namespace ContainerTest {

// A null handle and an empty one both give an empty string; Snapshot records the difference in
// noData.
inline std::string BytesOf(Handle handle) {
    if (handle == nullptr) return {};
    SAGlobal<char> bytes{SHGlobal(handle)};
    return std::string(bytes, size_t(GetHandleSize(handle)));
}

inline Handle HandleOf(const std::string& bytes) {
    Handle handle = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// The entry as plain values.
inline Entry Snapshot(const SVexResourceModelData& model) {
    // nameUnits stays 0, so an Entry built with its own nameUnits does not equal its snapshot even
    // when all else agrees.
    Entry e;
    e.name = model.Name();
    e.type = model.Type();
    e.mask = model.Mask();
    e.category = model.Category();
    e.data = BytesOf(*model.Data());
    for (const auto& item : model.ExtraData())
        e.items.push_back(
            {item->Type(), item->ID(), BytesOf(item->DataHandle()), item->DataHandle() == nullptr});
    return e;
}

inline std::vector<Entry> Snapshots(const Entries& entries) {
    std::vector<Entry> out;
    for (const auto& entry : entries)
        out.push_back(Snapshot(*entry));
    return out;
}

inline HORef<SVexResourceModelData> Model(const Entry& e) {
    HORef<SVexResourceModelData> model(new SVexResourceModelData);
    // The buffer has one char more than the name, for the NUL that c_str supplies.
    HARef<char> name(new char[e.name.size() + 1]);
    std::memcpy(name, e.name.c_str(), e.name.size() + 1);
    model->SetName(name);
    model->SetType(e.type);
    model->SetMask(e.mask);
    model->SetCategory(e.category);
    model->SetData(HORef<SHGlobal>(new SNewHGlobal(HandleOf(e.data))));
    // An item with noData passes a null handle, one with empty bytes a handle of size 0, so the
    // two cases stay distinct.
    for (const Item& item : e.items)
        model->SetTaggedData(item.tag, item.id, item.noData ? nullptr : HandleOf(item.bytes));
    return model;
}

inline Entries Models(const std::vector<Entry>& entries) {
    Entries out;
    for (const Entry& e : entries)
        out.push_back(Model(e));
    return out;
}

// Writes the entries in the version; the result code goes to result.
inline std::string Write(const Entries& entries, UInt16 version, SInt32& result) {
    // The formatter takes its version from this global, so it is set only around the call and then
    // put back for the code that runs next.
    const UInt16 saved = gVexResFormat;
    gVexResFormat = version;
    std::ostringstream out;
    result = SVexResFormatter(out).Format(entries);
    gVexResFormat = saved;
    return out.str();
}

class ContainerFileTest : public ToolboxFileTest::FileTest {
protected:
    // Reads the bytes as a container file with data and tagged items; the constructor's or
    // Parse's code goes to result.
    Entries Read(const std::string& bytes, SInt32& result, const char* name = nullptr) {
        // Each call writes the same file name, so a second Read in a test replaces the first
        // file's bytes.
        ToolboxFileTest::WriteFile(Work() / "container", bytes);
        SBufferedFile file(In(Work(), "container"), fsRdPerm, 4096);
        Entries entries;
        try {
            SVexResParser parser(file);
            result = parser.Parse(entries, true, true, name);
        } catch (UInt16 code) {
            result = code;
        }
        return entries;
    }
    std::vector<Entry> ReadWhole(const std::string& bytes) {
        // The start value is not the success code, so the check below cannot pass on a result that
        // was left unset.
        SInt32 result = -1;
        Entries entries = Read(bytes, result);
        EXPECT_EQ(result, 0);
        return Snapshots(entries);
    }
};

} // namespace ContainerTest
