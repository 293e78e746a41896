/*
 * Turns fork bytes into an open resource map on the chain, and a map back into bytes. OpenFork has
 * the reader fill a fresh map, gives it the bytes and the write-back, and passes ownership to the
 * chain; NewFork does the same without bytes. Both end in Finish, which puts the result in the
 * chain's error and in err.
 */
#include "Platform/Resources/ResourceFork.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceChain.h"
#include "Platform/Resources/ResourceForkReader.h"
#include "Platform/Resources/ResourceForkWriter.h"

#include <memory>
#include <new>

namespace {

// A reference number is passed on only with noErr, so callers get -1 for each failure.
SInt16 Finish(SInt16 refNum, OSErr result, OSErr* err) {
    ResourceChain::Get().SetError(result);
    if (err != nullptr) *err = result;
    return result == noErr ? refNum : SInt16(-1);
}

SInt16 Insert(std::unique_ptr<ResourceMap> map, OSErr* err) {
    OSErr result = noErr;
    SInt16 refNum = ResourceChain::Get().Insert(std::move(map), &result);
    return Finish(refNum, result, err);
}

} // namespace

namespace MacResources {

SInt16 OpenFork(std::vector<UInt8> bytes, SInt8 permission, WriteBack writeBack, OSErr* err) {
    ResourceChain& chain = ResourceChain::Get();
    try {
        auto map = std::make_unique<ResourceMap>();
        std::string message;
        OSErr result = ResourceForkReader::Read(bytes, *map, message);
        if (result != noErr) {
            chain.SetMessage(std::move(message));
            return Finish(-1, result, err);
        }
        // Entries hold offsets into the fork, not pointers, so the bytes can be moved into the map
        // after reading.
        map->SetFork(std::move(bytes));
        // This must follow Read: SetWriteBack also looks at the attributes read from the fork, and
        // a map marked mapReadOnly stays read-only whatever the permission.
        map->SetWriteBack(std::move(writeBack), permission == kReadPermission);
        return Insert(std::move(map), err);
    } catch (const std::bad_alloc&) {
        chain.SetMessage("no memory for the resource map");
        return Finish(-1, memFullErr, err);
    }
}

SInt16 NewFork(SInt8 permission, WriteBack writeBack, OSErr* err) {
    try {
        auto map = std::make_unique<ResourceMap>();
        map->SetWriteBack(std::move(writeBack), permission == kReadPermission);
        // An empty map has no changed entries, so without this mark Changed would be false and a
        // new file would look as if it had nothing to write.
        if (!map->ReadOnly()) map->MarkChanged();
        return Insert(std::move(map), err);
    } catch (const std::bad_alloc&) {
        return Finish(-1, memFullErr, err);
    }
}

std::vector<UInt8> EmptyForkBytes() {
    ResourceMap map;
    std::vector<UInt8> fork;
    std::vector<std::pair<size_t, size_t>> places;
    std::string message;
    // An empty map passes none of the writer's limits, so the result is not looked at. The fork is
    // 256 bytes of header and reserved area and a 30-byte map, 286 in all.
    ResourceForkWriter::Write(map, fork, places, message);
    return fork;
}

std::vector<UInt8> Serialize(SInt16 refNum, OSErr* err) {
    ResourceChain& chain = ResourceChain::Get();
    std::vector<UInt8> fork;
    ResourceMap* map = chain.Find(refNum);
    OSErr result = resFNotFound;
    if (map != nullptr) {
        std::vector<std::pair<size_t, size_t>> places;
        std::string message;
        try {
            result = ResourceForkWriter::Write(*map, fork, places, message);
        } catch (const std::bad_alloc&) {
            result = memFullErr;
            message = "no memory for the resource fork";
        }
        if (result != noErr) {
            chain.SetMessage(std::move(message));
            // Running out of memory can leave part of a fork behind, which must not be returned.
            fork.clear();
        }
    }
    if (err != nullptr) *err = result;
    return fork;
}

const std::string& LastErrorMessage() {
    return ResourceChain::Get().Message();
}

void CloseAll() {
    ResourceChain& chain = ResourceChain::Get();
    // The loop works on its own list of numbers, since each close changes the set of open files.
    std::vector<SInt16> refNums = chain.RefNums();
    for (auto refNum = refNums.rbegin(); refNum != refNums.rend(); ++refNum)
        CloseResFile(*refNum);
    chain.SetCurrent(ResourceChain::kSystemFile);
    chain.SetResLoad(true);
    chain.SetError(noErr);
    chain.SetMessage({});
}

} // namespace MacResources
