/*
 * Implements the calls on typed, numbered resources over the process's one ResourceChain, which
 * holds the open files, the current file and the last result. Gets pick a map entry with a small
 * find function, in the current file alone or in the files from it down, and load the entry
 * through its map. Calls on an existing resource first locate its entry by handle, and fail when
 * no open map holds it. Changes stay in memory until UpdateResFile, CloseResFile or WriteResource
 * writes the whole fork of the file.
 */
#include "Platform/Resources/MacResources.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/ResourceChain.h"
#include "Platform/Resources/ResourceForkWriter.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

namespace {

// The largest SInt16: totals are cut to it, so 40000 resources count as 32767 and not as a
// negative number.
constexpr SInt16 kLastCount = 0x7FFF;

ResourceChain& Chain() {
    return ResourceChain::Get();
}

// Hands the result back, so a caller can record it and test it in one step.
OSErr Set(OSErr err) {
    return Chain().SetError(err);
}

// A view into the caller's Pascal string, not a copy: byte 0 is the length and the characters
// follow. The name must not be null, and the view lasts only as long as that buffer.
std::string_view NameOf(ConstStr255Param name) {
    return {reinterpret_cast<const char*>(name + 1), name[0]};
}

// The current file's map. Null with resFNotFound when the current number is not open, or
// with the given result in the system file, which holds nothing.
ResourceMap* CurrentMap(OSErr inSystemFile) {
    // Success leaves the last result as it was, so callers set noErr themselves.
    ResourceMap* map = Chain().CurrentMap();
    if (map == nullptr) Set(Chain().CurrentIsOpen() ? inSystemFile : OSErr(resFNotFound));
    return map;
}

// The files searched from the current one down; false with resFNotFound when the current
// number is not open.
bool SearchOrder(std::vector<ResourceMap*>& order) {
    // With the system file current this succeeds with an empty order: a get then ends in
    // resNotFound, and a count in 0 with noErr.
    if (!Chain().CurrentIsOpen()) {
        Set(resFNotFound);
        return false;
    }
    order = Chain().SearchOrder();
    return true;
}

// The open file holding the handle; sets the given result when there is none.
bool Locate(Handle h, ResourceChain::Location& location, OSErr notFound) {
    if (Chain().Locate(h, location)) return true;
    Set(notFound);
    return false;
}

// With ResLoad off the entry's handle may come back empty. A failed load gives null and leaves its
// own error as the result.
Handle Fetch(ResourceMap& map, ResourceEntry& entry) {
    OSErr err = Set(map.Load(entry, Chain().ResLoad()));
    return err == noErr ? entry.handle : nullptr;
}

// The first file with a match wins, so a resource in a file opened later hides one with the same
// type and ID further down. If that match fails to load, the search ends with the error and does
// not try older files.
template <typename Find> Handle SearchChain(Find find) {
    std::vector<ResourceMap*> order;
    if (!SearchOrder(order)) return nullptr;
    for (ResourceMap* map : order) {
        if (ResourceEntry* entry = find(*map)) return Fetch(*map, *entry);
    }
    Set(resNotFound);
    return nullptr;
}

template <typename Find> Handle SearchCurrent(Find find) {
    ResourceMap* map = CurrentMap(resNotFound);
    if (map == nullptr) return nullptr;
    if (ResourceEntry* entry = find(*map)) return Fetch(*map, *entry);
    Set(resNotFound);
    return nullptr;
}

// Index 1 is entries[0]. The lower bound is tested before the cast, since a negative index would
// turn into a huge size_t.
ResourceEntry* EntryAt(ResourceMap& map, ResType type, SInt16 index) {
    ResourceTypeList* list = map.FindType(type);
    if (list == nullptr || index < 1 || size_t(index) > list->entries.size()) return nullptr;
    return &list->entries[size_t(index - 1)];
}

// Returns the result without recording it, so that CloseResFile can still remove the file before
// setting it. The chain's message is replaced only when the writer left a description or memory
// ran out.
OSErr WriteMap(ResourceMap& map) {
    if (map.ReadOnly()) return wrPermErr;
    std::vector<UInt8> fork;
    std::vector<std::pair<size_t, size_t>> places;
    std::string message;
    OSErr err = noErr;
    // Building the fork allocates; running out becomes memFullErr here, so no bad_alloc from it
    // reaches the callers.
    try {
        err = ResourceForkWriter::Write(map, fork, places, message);
        if (err == noErr) err = map.Write(std::move(fork), places);
    } catch (const std::bad_alloc&) {
        err = memFullErr;
        message = "no memory to write the resource fork";
    }
    if (!message.empty()) Chain().SetMessage(std::move(message));
    return err;
}

// The bytes the resource holds now, as ReadPartialResource and GetResourceSizeOnDisk see them.
std::span<const UInt8> CurrentData(const ResourceChain::Location& at) {
    // A handle with data wins over the stored bytes, so edits not yet written are seen. The span
    // points into that block and must be used before the handle is resized or disposed of.
    Handle h = at.entry->handle;
    if (h != nullptr && *h != nullptr) {
        return {reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h))};
    }
    return at.map->StoredData(*at.entry);
}

// The offset is checked first so that size - offset cannot wrap below zero. With 10 bytes, offset
// 8 and count 2 pass, count 3 fails, and offset 10 passes with count 0 only.
bool InRange(SInt32 offset, SInt32 count, size_t size) {
    return offset >= 0 && count >= 0 && size_t(offset) <= size &&
           size_t(count) <= size - size_t(offset);
}

// Loads the resource so that partial writes and sizes can change its handle.
OSErr PrepareChange(const ResourceChain::Location& at) {
    // Both refusals come before the load, so a refused change leaves the handle as it was.
    if (at.map->ReadOnly()) return wrPermErr;
    if ((at.entry->attributes & resProtected) != 0) return resAttrErr;
    return at.map->Load(*at.entry, true);
}

// Both marks are needed: the entry's keeps ReleaseResource from dropping the data and lets
// WriteResource act, while the map's makes UpdateResFile and CloseResFile write the fork.
void MarkChanged(const ResourceChain::Location& at) {
    at.entry->attributes |= resChanged;
    at.map->MarkChanged();
}

// The mask keeps the result from 0 to 32767, never negative. The seed starts at a fixed value, so
// each run of the program gives the same sequence.
SInt16 RandomID() {
    static UInt32 seed = 0x2545F491;
    seed = seed * 1103515245u + 12345u;
    return SInt16((seed >> 16) & 0x7FFF);
}

// An ID of the type that none of the maps uses; a map holds far fewer than 32768 of a type.
SInt16 FreeID(ResType type, const std::vector<ResourceMap*>& maps) {
    // Starts at a varying ID and walks upwards, wrapping at the end: from 32766 it tries 32767,
    // then 0, 1 and so on, so the 32768 steps test each ID once.
    SInt16 start = RandomID();
    for (SInt32 step = 0; step <= 0x7FFF; ++step) {
        SInt16 id = SInt16((start + step) & 0x7FFF);
        bool used = std::any_of(maps.begin(), maps.end(),
                                [&](ResourceMap* map) { return map->UsesID(type, id); });
        if (!used) return id;
    }
    return start;
}

} // namespace

OSErr ResError() {
    return Chain().Error();
}

SInt16 CurResFile() {
    return Chain().Current();
}

void UseResFile(SInt16 refNum) {
    // The number is stored even when it is not open; that is what makes later calls fail with
    // resFNotFound.
    Chain().SetCurrent(refNum);
    Set(Chain().CurrentIsOpen() ? noErr : OSErr(resFNotFound));
}

void CloseResFile(SInt16 refNum) {
    ResourceMap* map = Chain().Find(refNum);
    if (map == nullptr) {
        Set(resFNotFound);
        return;
    }
    // A fork that cannot be written is closed all the same; the result tells the caller.
    OSErr err = map->Changed() ? WriteMap(*map) : noErr;
    // Removal comes after the write, which needs the map. The returned map is not kept, so it is
    // destroyed here with its entries, and the write's result is set last.
    Chain().Remove(refNum);
    Set(err);
}

void UpdateResFile(SInt16 refNum) {
    ResourceMap* map = Chain().Find(refNum);
    if (map == nullptr) {
        Set(resFNotFound);
        return;
    }
    Set(map->Changed() ? WriteMap(*map) : noErr);
}

void SetResLoad(Boolean load) {
    Chain().SetResLoad(load);
}

Boolean LMGetResLoad() {
    return Chain().ResLoad();
}

Handle GetResource(ResType theType, SInt16 theID) {
    return SearchChain([&](ResourceMap& map) { return map.Find(theType, theID); });
}

Handle Get1Resource(ResType theType, SInt16 theID) {
    return SearchCurrent([&](ResourceMap& map) { return map.Find(theType, theID); });
}

Handle GetNamedResource(ResType theType, ConstStr255Param name) {
    if (name == nullptr) {
        Set(resNotFound);
        return nullptr;
    }
    return SearchChain([&](ResourceMap& map) { return map.FindNamed(theType, NameOf(name)); });
}

Handle Get1NamedResource(ResType theType, ConstStr255Param name) {
    if (name == nullptr) {
        Set(resNotFound);
        return nullptr;
    }
    return SearchCurrent([&](ResourceMap& map) { return map.FindNamed(theType, NameOf(name)); });
}

// The index runs on through the files. With index 5 and 3 resources of the type in the first file,
// left becomes 2 and the second file's second one is returned.
Handle GetIndResource(ResType theType, SInt16 index) {
    SInt16 left = index;
    return SearchChain([&](ResourceMap& map) -> ResourceEntry* {
        // An index below 1 matches in no file, so the search ends in resNotFound.
        if (left < 1) return nullptr;
        SInt16 count = map.Count(theType);
        if (left <= count) return EntryAt(map, theType, left);
        left = SInt16(left - count);
        return nullptr;
    });
}

Handle Get1IndResource(ResType theType, SInt16 index) {
    return SearchCurrent([&](ResourceMap& map) { return EntryAt(map, theType, index); });
}

SInt16 CountResources(ResType theType) {
    std::vector<ResourceMap*> order;
    if (!SearchOrder(order)) return 0;
    SInt32 count = 0;
    for (ResourceMap* map : order)
        count += map->Count(theType);
    Set(noErr);
    return SInt16(std::min<SInt32>(count, kLastCount));
}

SInt16 Count1Resources(ResType theType) {
    // In the system file the count is 0 without an error; a current number that is not open gives
    // resFNotFound.
    ResourceMap* map = CurrentMap(noErr);
    if (map == nullptr) return 0;
    Set(noErr);
    return map->Count(theType);
}

SInt16 Count1Types() {
    ResourceMap* map = CurrentMap(noErr);
    if (map == nullptr) return 0;
    Set(noErr);
    return SInt16(std::min<size_t>(map->Types().size(), kLastCount));
}

void Get1IndType(ResType* theType, SInt16 index) {
    if (theType == nullptr) return void(Set(paramErr));
    *theType = 0;
    ResourceMap* map = CurrentMap(resNotFound);
    if (map == nullptr) return;
    // The type is already 0 by now, so each failure past the null check leaves the caller with 0.
    if (index < 1 || size_t(index) > map->Types().size()) return void(Set(resNotFound));
    *theType = map->Types()[size_t(index - 1)].type;
    Set(noErr);
}

void LoadResource(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    // Loads whatever SetResLoad says, which is how a handle got with loading off is filled.
    Set(at.map->Load(*at.entry, true));
}

void ReleaseResource(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    // A changed resource stays until it is written, so its changes are not lost.
    if ((at.entry->attributes & resChanged) != 0) return void(Set(resAttrErr));
    DisposeHandle(theResource);
    // The entry stays in the map without a handle, so a later get can load the resource again; the
    // old handle must not be used any more.
    at.entry->handle = nullptr;
    Set(noErr);
}

void DetachResource(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    if ((at.entry->attributes & resChanged) != 0) return void(Set(resAttrErr));
    // Without the resource bit the handle is plain memory, which AddResource accepts again. The
    // entry forgets it, so the map no longer finds the resource by this handle.
    HClrRBit(theResource);
    at.entry->handle = nullptr;
    Set(noErr);
}

SInt16 HomeResFile(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return -1;
    Set(noErr);
    return at.refNum;
}

void GetResInfo(Handle theResource, SInt16* theID, ResType* theType, StringPtr name) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    // Each output may be null and is then skipped.
    if (theID != nullptr) *theID = at.entry->id;
    if (theType != nullptr) *theType = at.type;
    if (name != nullptr) {
        const std::string& text = at.entry->name;
        // The caller's buffer needs room for the length byte as well as the characters.
        name[0] = UInt8(text.size());
        std::copy(text.begin(), text.end(), name + 1);
    }
    Set(noErr);
}

void SetResInfo(Handle theResource, SInt16 theID, ConstStr255Param name) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    ResourceEntry& entry = *at.entry;
    if (at.map->ReadOnly()) return void(Set(wrPermErr));
    if ((entry.attributes & resProtected) != 0) return void(Set(resAttrErr));
    // Two resources with one type and ID would leave one of them out of reach.
    ResourceEntry* other = at.map->Find(at.type, theID);
    // Finding the entry itself is no clash: that is a call that keeps the ID and changes only the
    // name.
    if (other != nullptr && other != &entry) return void(Set(resAttrErr));
    entry.id = theID;
    if (name != nullptr) {
        entry.hasName = name[0] != 0;
        entry.name.assign(NameOf(name));
    }
    at.map->MarkChanged();
    Set(noErr);
}

SInt16 GetResAttrs(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return 0;
    Set(noErr);
    return at.entry->attributes;
}

void SetResAttrs(Handle theResource, SInt16 attrs) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    // Whether the resource has changes to write is kept as it is: ChangedResource sets it.
    UInt8 changed = at.entry->attributes & resChanged;
    // With attrs 34 (resPurgeable and resChanged) on an unchanged resource, 32 is stored. In a
    // read-only file the new attributes hold in memory but the map is not marked for writing.
    at.entry->attributes = UInt8((attrs & ~resChanged) | changed);
    if (!at.map->ReadOnly()) at.map->MarkChanged();
    Set(noErr);
}

void AddResource(Handle theData, ResType theType, SInt16 theID, ConstStr255Param name) {
    // A set resource bit means the handle already belongs to a map; a second owner would dispose
    // of it twice. DetachResource clears the bit.
    if (theData == nullptr || (HGetState(theData) & kHandleIsResourceMask) != 0) {
        return void(Set(addResFailed));
    }
    ResourceMap* map = CurrentMap(addResFailed);
    if (map == nullptr) return;
    size_t nameLength = name == nullptr ? 0 : name[0];
    // All refusals come before the entry is built, so a failed call leaves the handle with the
    // caller and the map as it was.
    if (map->ReadOnly() || map->UsesID(theType, theID) || !map->HasRoomFor(theType, nameLength)) {
        return void(Set(addResFailed));
    }
    ResourceEntry entry;
    entry.id = theID;
    // An empty name is stored as no name, just like a null one.
    entry.hasName = nameLength != 0;
    if (entry.hasName) entry.name.assign(NameOf(name));
    entry.attributes = resChanged;
    entry.handle = theData;
    map->Add(theType, std::move(entry));
    HSetRBit(theData);
    map->MarkChanged();
    Set(noErr);
}

void RemoveResource(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, rmvResFailed)) return;
    if (at.map->ReadOnly() || (at.entry->attributes & resProtected) != 0) {
        return void(Set(rmvResFailed));
    }
    // The bit is cleared because the handle passes to the caller. at.entry is not used after the
    // removal below.
    HClrRBit(theResource);
    at.map->Remove(theResource);
    at.map->MarkChanged();
    Set(noErr);
}

void ChangedResource(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    if (at.map->ReadOnly()) return void(Set(wrPermErr));
    if ((at.entry->attributes & resProtected) != 0) return void(Set(resAttrErr));
    // Nothing is written yet: the handle's present bytes go out with the next write of the file.
    at.entry->attributes |= resChanged;
    at.map->MarkChanged();
    Set(noErr);
}

void WriteResource(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    if ((at.entry->attributes & resChanged) == 0) return void(Set(noErr));
    // The whole fork is written, so the resource is in the file's map as well as its data.
    Set(WriteMap(*at.map));
}

void ReadPartialResource(Handle theResource, SInt32 offset, void* buffer, SInt32 count) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    std::span<const UInt8> data = CurrentData(at);
    // A null buffer is accepted for a count of 0, which copies nothing and succeeds.
    if (!InRange(offset, count, data.size()) || (buffer == nullptr && count > 0)) {
        return void(Set(inputOutOfBounds));
    }
    if (count > 0) std::memcpy(buffer, data.data() + offset, size_t(count));
    Set(noErr);
}

void WritePartialResource(Handle theResource, SInt32 offset, const void* buffer, SInt32 count) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    // The range is tested before loading, so a write outside the data changes nothing. Writing
    // cannot lengthen a resource; SetResourceSize does that.
    if (!InRange(offset, count, CurrentData(at).size()) || (buffer == nullptr && count > 0)) {
        return void(Set(writingPastEnd));
    }
    if (OSErr err = PrepareChange(at); err != noErr) return void(Set(err));
    // The handle is dereferenced only after PrepareChange, which may have just given it its data.
    if (count > 0) std::memcpy(*theResource + offset, buffer, size_t(count));
    MarkChanged(at);
    Set(noErr);
}

void SetResourceSize(Handle theResource, SInt32 newSize) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return;
    if (newSize < 0) return void(Set(paramErr));
    if (OSErr err = PrepareChange(at); err != noErr) return void(Set(err));
    // Read after the load, so it is the size of the real data and not of an empty handle.
    Size oldSize = GetHandleSize(theResource);
    // An emptied handle has no block to resize, so it is given a new one.
    if (*theResource == nullptr) {
        ReallocateHandle(theResource, newSize);
    } else {
        SetHandleSize(theResource, newSize);
    }
    // The result must be read before another Memory Manager call replaces it. On failure the
    // resource is not marked changed.
    if (OSErr err = MemError(); err != noErr) return void(Set(err));
    // Growing from 4 to 10 bytes clears the 6 bytes from offset 4. The pointer is read afresh, as
    // resizing can move the block.
    if (newSize > oldSize) std::memset(*theResource + oldSize, 0, size_t(newSize - oldSize));
    MarkChanged(at);
    Set(noErr);
}

SInt32 GetResourceSizeOnDisk(Handle theResource) {
    ResourceChain::Location at;
    if (!Locate(theResource, at, resNotFound)) return -1;
    Set(noErr);
    // For a loaded resource this is the handle's size, including changes the file does not have
    // yet.
    return SInt32(CurrentData(at).size());
}

SInt16 Unique1ID(ResType theType) {
    ResourceMap* map = CurrentMap(noErr);
    // No map means nothing to clash with, so any ID will do; CurrentMap has already set the
    // result.
    if (map == nullptr) return RandomID();
    Set(noErr);
    return FreeID(theType, {map});
}

SInt16 UniqueID(ResType theType) {
    std::vector<ResourceMap*> maps;
    // Looks at every open file, also those above the current one, so the new ID hides no resource
    // of its type and is hidden by none.
    for (SInt16 refNum : Chain().RefNums())
        maps.push_back(Chain().Find(refNum));
    Set(noErr);
    return FreeID(theType, maps);
}

void GetIndString(Str255 theString, SInt16 strListID, SInt16 index) {
    // Set first, so every early return below leaves an empty string.
    theString[0] = 0;
    Handle list = GetResource('STR#', strListID);
    if (list == nullptr) return;
    // With ResLoad off the get can return an empty handle, so the list is loaded explicitly.
    if (*list == nullptr) LoadResource(list);
    if (*list == nullptr || index < 1) return;
    const auto* bytes = reinterpret_cast<const UInt8*>(*list);
    size_t size = size_t(GetHandleSize(list));
    // The count is two bytes, high byte first.
    if (size < 2 || size_t(index) > size_t((bytes[0] << 8) | bytes[1])) return;
    // The strings follow the count, each a length byte and its characters.
    size_t at = 2;
    // For the bytes 0 2 1 'A' 2 'B' 'C' and index 2, at moves from 2 to 4, where the length 2 just
    // fits the 7 bytes. The bound on at stops a damaged list from leading past the data.
    for (SInt16 i = 1; i < index && at < size; ++i)
        at += 1 + bytes[at];
    // A string that would run past the end of the data is not copied, not even in part.
    if (at >= size || bytes[at] > size - at - 1) return;
    std::copy(bytes + at, bytes + at + 1 + bytes[at], theString);
}

StringHandle GetString(SInt16 stringID) {
    return reinterpret_cast<StringHandle>(GetResource('STR ', stringID));
}
