/*
 * Holds the armed faults in one list behind a mutex and does the matching for Met and MetWrite,
 * which come here only while gAnyArmed is set.
 */
#include "Platform/Files/FileFaults.h"

#include <mutex>
#include <vector>

namespace FileFaults {

namespace {

std::mutex sLock;
std::vector<Fault> sFaults;

bool Matches(const Fault& fault, Step step, const std::string& path) {
    // An empty prefix matches every path, and a path shorter than the prefix matches none.
    return fault.step == step && path.compare(0, fault.pathPrefix.size(), fault.pathPrefix) == 0;
}

} // namespace

void Arm(const Fault& fault) {
    std::lock_guard<std::mutex> lock(sLock);
    sFaults.push_back(fault);
    gAnyArmed.store(true, std::memory_order_relaxed);
}

void DisarmAll() {
    std::lock_guard<std::mutex> lock(sLock);
    sFaults.clear();
    gAnyArmed.store(false, std::memory_order_relaxed);
}

OSErr MetSlow(Step step, const std::string& path) {
    std::lock_guard<std::mutex> lock(sLock);
    // When several faults match, the one armed first decides.
    for (const Fault& fault : sFaults)
        if (Matches(fault, step, path)) return fault.error;
    return noErr;
}

OSErr MetWriteSlow(const std::string& path, SInt64 offset, std::size_t count,
                   std::size_t& allowed) {
    std::lock_guard<std::mutex> lock(sLock);
    allowed = count;
    for (const Fault& fault : sFaults) {
        if (count == 0 || !Matches(fault, Step::Write, path) ||
            offset + SInt64(count) <= fault.byte)
            continue;
        // With the fault at byte 100, a write of 50 bytes at 80 may put 20, and one at 100 none;
        // one at 50 ends just before it and passes.
        allowed = offset >= fault.byte ? 0 : std::size_t(fault.byte - offset);
        return fault.error;
    }
    return noErr;
}

} // namespace FileFaults
