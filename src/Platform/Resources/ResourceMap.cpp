/*
 * Keeps the types, resources and handles of one open resource file and decides which bytes a write
 * stores. Load copies a resource's data from the fork into a handle on demand, and DataToWrite
 * picks between that handle and the fork. Write stores a serialised fork through the write-back
 * and then points the entries at the new bytes. The entries' offsets are only good for the fork
 * now in mFork, so the two must be replaced together.
 */
#include "Platform/Resources/ResourceMap.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

namespace {

// Sizes of the map's parts; offsets into the map and the name list are 16 bits wide.
constexpr size_t kMapHeaderSize = 28;
constexpr size_t kTypeEntrySize = 8;
constexpr size_t kReferenceSize = 12;
constexpr size_t kLastOffset = 0xFFFF;

void ToPascal(std::string_view name, Str255 text) {
    // The name must have at most 255 bytes, or the length would wrap and the copy would run past
    // text.
    text[0] = UInt8(name.size());
    std::copy(name.begin(), name.end(), text + 1);
}

// Names are Mac Roman and match as EqualString matches them with case folded: accented
// capitals match their small letters, but not the unaccented letter.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    Str255 pascalA, pascalB;
    ToPascal(a, pascalA);
    ToPascal(b, pascalB);
    return EqualString(pascalA, pascalB, false, true);
}

} // namespace

// The area has its full size from the start, since the reader fills it by index.
ResourceMap::ResourceMap() : mReserved(kReservedSize, 0) {}

// The map disposes of the handles its entries still hold, so they end with it; a handle taken out
// with Remove is left alone.
ResourceMap::~ResourceMap() {
    for (ResourceTypeList& list : mTypes) {
        for (ResourceEntry& entry : list.entries) {
            if (entry.handle != nullptr) DisposeHandle(entry.handle);
        }
    }
}

// The pointer, like those of the other finders, is good only until types or entries are added or
// removed.
ResourceTypeList* ResourceMap::FindType(ResType type) {
    for (ResourceTypeList& list : mTypes) {
        if (list.type == type) return &list;
    }
    return nullptr;
}

ResourceEntry* ResourceMap::Find(ResType type, SInt16 id) {
    ResourceTypeList* list = FindType(type);
    if (list == nullptr) return nullptr;
    for (ResourceEntry& entry : list->entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

ResourceEntry* ResourceMap::FindNamed(ResType type, std::string_view name) {
    ResourceTypeList* list = FindType(type);
    if (list == nullptr) return nullptr;
    for (ResourceEntry& entry : list->entries) {
        if (entry.hasName && SameName(entry.name, name)) return &entry;
    }
    return nullptr;
}

ResourceEntry* ResourceMap::FindHandle(Handle h, ResType* type) {
    // Entries without a handle hold null, so a null h would match the first of them.
    if (h == nullptr) return nullptr;
    for (ResourceTypeList& list : mTypes) {
        for (ResourceEntry& entry : list.entries) {
            if (entry.handle != h) continue;
            if (type != nullptr) *type = list.type;
            return &entry;
        }
    }
    return nullptr;
}

SInt16 ResourceMap::Count(ResType type) {
    ResourceTypeList* list = FindType(type);
    if (list == nullptr) return 0;
    // The count is a signed 16-bit number, so a longer list counts as 32767 instead of turning
    // negative.
    return SInt16(std::min<size_t>(list->entries.size(), 0x7FFF));
}

bool ResourceMap::UsesID(ResType type, SInt16 id) {
    return Find(type, id) != nullptr;
}

// Repeats the sums of the writer's Measure with one more entry, so the sizes and limits in both
// must change together.
bool ResourceMap::HasRoomFor(ResType type, size_t nameLength) const {
    size_t types = mTypes.size();
    size_t references = 0;
    size_t names = 0;
    bool typeKnown = false;
    for (const ResourceTypeList& list : mTypes) {
        typeKnown = typeKnown || list.type == type;
        references += list.entries.size();
        for (const ResourceEntry& entry : list.entries) {
            if (entry.hasName) names += 1 + entry.name.size();
        }
    }
    if (!typeKnown) ++types;
    ++references;
    size_t nameList = kMapHeaderSize + 2 + types * kTypeEntrySize + references * kReferenceSize;
    // The new name would start where the present names end, and only that start is limited, so its
    // length matters only as zero or not. After names of 3 and 5 bytes it would start at 10.
    return nameList <= kLastOffset && (nameLength == 0 || names <= kLastNameOffset);
}

ResourceEntry& ResourceMap::Add(ResType type, ResourceEntry entry) {
    ResourceTypeList* list = FindType(type);
    if (list == nullptr) {
        mTypes.push_back(ResourceTypeList{type, {}});
        list = &mTypes.back();
    }
    list->entries.push_back(std::move(entry));
    return list->entries.back();
}

void ResourceMap::Remove(Handle h) {
    for (auto list = mTypes.begin(); list != mTypes.end(); ++list) {
        for (auto entry = list->entries.begin(); entry != list->entries.end(); ++entry) {
            if (entry->handle != h) continue;
            list->entries.erase(entry);
            if (list->entries.empty()) mTypes.erase(list);
            // Erasing makes the iterators invalid, so the search must end here. The handle is not
            // disposed of.
            return;
        }
    }
}

OSErr ResourceMap::Load(ResourceEntry& entry, bool loadData) {
    if (entry.handle == nullptr) {
        entry.handle = NewEmptyHandle();
        if (entry.handle == nullptr) return MemError();
        HSetRBit(entry.handle);
    }
    // A null master pointer means the data was not read yet or has been purged; either way it is
    // read from the fork again.
    if (!loadData || *entry.handle != nullptr) return noErr;
    std::span<const UInt8> data = StoredData(entry);
    // Size is a signed type, so a longer length would not survive the cast below.
    if (data.size() > size_t(std::numeric_limits<Size>::max())) return memFullErr;
    ReallocateHandle(entry.handle, Size(data.size()));
    // The entry keeps its handle after a failure, so a later call can try again with the same one.
    if (MemError() != noErr) return MemError();
    if (!data.empty()) std::memcpy(*entry.handle, data.data(), data.size());
    // The handle is locked or made purgeable only once it holds the data.
    if ((entry.attributes & resLocked) != 0) HLock(entry.handle);
    if ((entry.attributes & resPurgeable) != 0) HPurge(entry.handle);
    return noErr;
}

std::span<const UInt8> ResourceMap::StoredData(const ResourceEntry& entry) const {
    // The reader keeps every place within the fork; a new resource has none.
    if (entry.dataLength == 0 || entry.dataOffset + entry.dataLength > mFork.size()) return {};
    // This is a view into mFork, valid until SetFork or Write replaces the fork.
    return {mFork.data() + entry.dataOffset, entry.dataLength};
}

std::span<const UInt8> ResourceMap::DataToWrite(const ResourceEntry& entry) const {
    bool changed = (entry.attributes & resChanged) != 0;
    // Only a resource marked resChanged is taken from memory; an edit without the mark is not
    // written. A marked one with no data in its handle falls back to the stored data.
    if (changed && entry.handle != nullptr && *entry.handle != nullptr) {
        return {reinterpret_cast<const UInt8*>(*entry.handle), size_t(GetHandleSize(entry.handle))};
    }
    return StoredData(entry);
}

void ResourceMap::SetWriteBack(MacResources::WriteBack writeBack, bool readOnly) {
    mWriteBack = std::move(writeBack);
    // The member is tested because writeBack has been moved from. The attributes must be set
    // before this call, or mapReadOnly has no effect on mReadOnly.
    mReadOnly = readOnly || !mWriteBack || (mAttributes & mapReadOnly) != 0;
}

bool ResourceMap::Changed() const {
    if (mChanged) return true;
    for (const ResourceTypeList& list : mTypes) {
        for (const ResourceEntry& entry : list.entries) {
            if ((entry.attributes & resChanged) != 0) return true;
        }
    }
    return false;
}

OSErr ResourceMap::Write(std::vector<UInt8> fork,
                         const std::vector<std::pair<size_t, size_t>>& places) {
    if (mReadOnly) return wrPermErr;
    // Nothing in the map changes until the file is stored. On failure the old fork, offsets and
    // change marks remain, so the write can be tried again.
    OSErr err = mWriteBack(fork);
    if (err != noErr) return err;
    mFork = std::move(fork);
    size_t next = 0;
    for (ResourceTypeList& list : mTypes) {
        for (ResourceEntry& entry : list.entries) {
            // Places are matched to entries by position alone, so the map must not gain, lose or
            // reorder entries between serialising and this call.
            if (next < places.size()) std::tie(entry.dataOffset, entry.dataLength) = places[next];
            ++next;
            entry.attributes &= UInt8(~resChanged);
        }
    }
    mChanged = false;
    return noErr;
}
