/*
 * Keeps a process-wide map from small positive reference numbers to open access paths, and answers
 * questions about a file by scanning that map for its path. An access is owned by the table from
 * Add until Remove hands it back. When files move or swap on disk, the stored paths are rewritten,
 * so that later scans by path still match.
 */
#include "Platform/Files/ForkTable.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/PathNames.h"

#include <sys/stat.h>

SInt64 ForkAccess::Length() const {
    // A resource fork is measured from its shared bytes, so rsrc must be set whenever resourceFork
    // is.
    if (resourceFork) return SInt64(rsrc->bytes.size());
    struct stat st;
    return ::fstat(file.Get(), &st) == 0 ? SInt64(st.st_size) : 0;
}

ForkTable& ForkTable::Get() {
    static ForkTable table;
    return table;
}

OSErr ForkTable::Add(std::unique_ptr<ForkAccess> access, SInt16& refNum) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // The lowest free number wins, so numbers are reused: with 1 and 3 open, the next is 2. Zero
    // is never given out.
    for (SInt16 candidate = 1; candidate <= kMaxOpen; ++candidate) {
        if (mOpen.count(candidate) == 0) {
            mOpen[candidate] = std::move(access);
            refNum = candidate;
            return noErr;
        }
    }
    return tmfoErr;
}

ForkAccess* ForkTable::Find(SInt16 refNum) {
    // The lock covers the lookup alone; the pointer returned stays valid only until the access is
    // removed and destroyed.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    auto found = mOpen.find(refNum);
    return found != mOpen.end() ? found->second.get() : nullptr;
}

std::unique_ptr<ForkAccess> ForkTable::Remove(SInt16 refNum) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    auto found = mOpen.find(refNum);
    if (found == mOpen.end()) return nullptr;
    std::unique_ptr<ForkAccess> access = std::move(found->second);
    mOpen.erase(found);
    return access;
}

void ForkTable::OpenForks(const std::string& path, bool& data, bool& rsrc) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    data = rsrc = false;
    for (const auto& [refNum, access] : mOpen) {
        if (access->path != path) continue;
        if (access->resourceFork)
            rsrc = true;
        else
            data = true;
    }
}

std::shared_ptr<ResourceForkData> ForkTable::SharedResourceFork(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (const auto& [refNum, access] : mOpen)
        if (access->resourceFork && access->path == path) return access->rsrc;
    return nullptr;
}

void ForkTable::Moved(const std::string& from, const std::string& to, const FSSpec* newSpec) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (auto& [refNum, access] : mOpen) {
        if (!PathNames::IsWithin(access->path, from)) continue;
        if (access->path == from && newSpec != nullptr) access->spec = *newSpec;
        // Moving "/a/b" to "/c/d" turns "/a/b/x" into "/c/d/x"; the item itself has an empty
        // remainder and becomes exactly the new path.
        access->path = to + access->path.substr(from.size());
    }
}

void ForkTable::Exchanged(const std::string& a, const FSSpec& specA, const std::string& b,
                          const FSSpec& specB) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (auto& [refNum, access] : mOpen) {
        // One pass with an either-or test: two separate tests would turn an entry just changed
        // from a to b straight back.
        if (access->path == a) {
            access->path = b;
            access->spec = specB;
        } else if (access->path == b) {
            access->path = a;
            access->spec = specA;
        }
    }
}
