#pragma once
// One open resource file in memory: its types in file order, each with its resources in file
// order, the fork's bytes as they are in the file (data is copied out only when loaded), and
// the handles given out for the resources.

#include "Platform/Core/MacTypes.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MacResources {
// Stores the serialised fork in the file it came from; returns the File Manager's result.
using WriteBack = std::function<OSErr(const std::vector<UInt8>&)>;
} // namespace MacResources

struct ResourceEntry {
    SInt16 id = 0;
    bool hasName = false;
    std::string name; // Mac Roman, at most 255 bytes
    UInt8 attributes = 0;
    size_t dataOffset = 0; // the data's place in the map's fork bytes (none for a new one)
    size_t dataLength = 0;
    Handle handle = nullptr; // the resource handle while one is out
};

struct ResourceTypeList {
    ResType type = 0;
    std::vector<ResourceEntry> entries;
};

class ResourceMap {
public:
    // The bytes between the fork's header and its data: the system's and the application's.
    static constexpr size_t kReservedSize = 240;
    // The last offset in the name list at which a name is written. The field holds up to 0xFFFE
    // (0xFFFF marks a resource without a name), but other readers of the format take it as
    // signed, so names start no later than 0x7FFF; the reader takes larger offsets.
    static constexpr size_t kLastNameOffset = 0x7FFF;

    ResourceMap();
    ~ResourceMap();
    ResourceMap(const ResourceMap&) = delete;
    ResourceMap& operator=(const ResourceMap&) = delete;

    std::vector<ResourceTypeList>& Types() { return mTypes; }
    const std::vector<ResourceTypeList>& Types() const { return mTypes; }
    ResourceTypeList* FindType(ResType type);
    ResourceEntry* Find(ResType type, SInt16 id);
    ResourceEntry* FindNamed(ResType type, std::string_view name);
    // The entry whose handle this is, with its type.
    ResourceEntry* FindHandle(Handle h, ResType* type);
    SInt16 Count(ResType type);
    bool UsesID(ResType type, SInt16 id);
    // Whether the fork can still be written with one more resource with a name of that length.
    bool HasRoomFor(ResType type, size_t nameLength) const;
    ResourceEntry& Add(ResType type, ResourceEntry entry);
    // Takes the entry of the handle out; a type left empty goes too.
    void Remove(Handle h);

    // Gives the entry a handle (empty when loadData is false) and reads its data into it
    // when asked and not read yet.
    OSErr Load(ResourceEntry& entry, bool loadData);
    // The data as it is in the file.
    std::span<const UInt8> StoredData(const ResourceEntry& entry) const;
    // What a write stores for the entry: a changed resource's handle, otherwise its data.
    std::span<const UInt8> DataToWrite(const ResourceEntry& entry) const;
    // The fork the entries' data offsets refer to.
    void SetFork(std::vector<UInt8> fork) { mFork = std::move(fork); }

    UInt16 Attributes() const { return mAttributes; }
    void SetAttributes(UInt16 attributes) { mAttributes = attributes; }
    std::vector<UInt8>& Reserved() { return mReserved; }
    const std::vector<UInt8>& Reserved() const { return mReserved; }

    bool ReadOnly() const { return mReadOnly; }
    void SetWriteBack(MacResources::WriteBack writeBack, bool readOnly);
    // The map or a resource has changes that are not in the file.
    bool Changed() const;
    void MarkChanged() { mChanged = true; }
    // Writes the serialised fork, whose data lies at the given places (one per entry, in map
    // order); on success the map refers to it and nothing is changed.
    OSErr Write(std::vector<UInt8> fork, const std::vector<std::pair<size_t, size_t>>& places);

private:
    std::vector<ResourceTypeList> mTypes;
    std::vector<UInt8> mFork;
    std::vector<UInt8> mReserved;
    UInt16 mAttributes = 0;
    bool mChanged = false;
    bool mReadOnly = true;
    MacResources::WriteBack mWriteBack;
};
