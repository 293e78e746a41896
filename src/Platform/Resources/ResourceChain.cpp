/*
 * Keeps the open resource files in the order they were opened, hands out their reference numbers
 * and tracks which one is current. Insert adds a map at the end and makes it current; searches run
 * backwards from the current file, so later files come first. The chain owns its maps, and the
 * plain pointers it returns last only until Remove takes the file off.
 */
#include "Platform/Resources/ResourceChain.h"

#include "Platform/Core/MacErrors.h"

#include <iterator>

namespace {

constexpr SInt16 kLastRefNum = 0x7FFF;

} // namespace

ResourceChain& ResourceChain::Get() {
    static ResourceChain chain;
    return chain;
}

SInt16 ResourceChain::FreeRefNum() {
    // Numbers are not reused at once, so a stale number of a closed file finds nothing.
    for (SInt32 tries = 0; tries < kLastRefNum; ++tries) {
        // Numbers go round from 1 to 32767 and back to 1, skipping those still open.
        SInt16 candidate = mNextRefNum;
        mNextRefNum = candidate == kLastRefNum ? 1 : SInt16(candidate + 1);
        if (Find(candidate) == nullptr) return candidate;
    }
    return -1;
}

SInt16 ResourceChain::Insert(std::unique_ptr<ResourceMap> map, OSErr* err) {
    SInt16 refNum = FreeRefNum();
    // The map was passed by value, so on this failure it is destroyed; the current file stays as
    // it was.
    if (refNum < 0) {
        *err = tmfoErr;
        return -1;
    }
    mFiles.push_back(File{refNum, std::move(map)});
    mCurrent = refNum;
    *err = noErr;
    return refNum;
}

ResourceMap* ResourceChain::Find(SInt16 refNum) {
    if (refNum <= kSystemFile) return nullptr;
    for (File& file : mFiles) {
        if (file.refNum == refNum) return file.map.get();
    }
    return nullptr;
}

std::unique_ptr<ResourceMap> ResourceChain::Remove(SInt16 refNum) {
    for (auto file = mFiles.begin(); file != mFiles.end(); ++file) {
        if (file->refNum != refNum) continue;
        if (mCurrent == refNum) {
            // With files 1, 2 and 3 open and 2 current, removing 2 makes 1 current. Removing 3
            // leaves 2 current.
            mCurrent = file == mFiles.begin() ? kSystemFile : std::prev(file)->refNum;
        }
        std::unique_ptr<ResourceMap> map = std::move(file->map);
        mFiles.erase(file);
        return map;
    }
    return nullptr;
}

std::vector<SInt16> ResourceChain::RefNums() const {
    std::vector<SInt16> refNums;
    for (const File& file : mFiles)
        refNums.push_back(file.refNum);
    return refNums;
}

std::vector<ResourceMap*> ResourceChain::SearchOrder() {
    std::vector<ResourceMap*> order;
    bool below = false;
    for (auto file = mFiles.rbegin(); file != mFiles.rend(); ++file) {
        // With files 1, 2 and 3 open and 2 current, the order is 2, 1. If no open file is current
        // it is empty.
        below = below || file->refNum == mCurrent;
        if (below) order.push_back(file->map.get());
    }
    return order;
}

bool ResourceChain::Locate(Handle h, Location& location) {
    if (h == nullptr) return false;
    for (File& file : mFiles) {
        ResType type = 0;
        if (ResourceEntry* entry = file.map->FindHandle(h, &type)) {
            location = Location{file.refNum, file.map.get(), entry, type};
            return true;
        }
    }
    return false;
}
