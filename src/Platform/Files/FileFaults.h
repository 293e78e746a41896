#pragma once
// Failures the tests make the layer's own calls meet, as a full disk or a failing device would:
// a test arms a fault for the files whose path begins with a prefix, and the layer's call that
// meets it fails with the fault's result until the test disarms it. Unarmed, each call point
// costs one relaxed load of a flag.
//
//   Write         a data-fork write (FSWrite) that reaches the byte at `byte`: the bytes before
//                 it are written, the write fails
//   Sync          FSFlushFork of the file
//   Close         FSClose of the file: the path is closed, the call fails
//   Create        FSpCreate of the file: nothing is made
//   ResourceFork  storing a changed resource fork into the file's sidecar: the sidecar stays
//   Exchange      FSpExchangeFiles of the file with another: nothing changes

#include "Platform/Core/MacErrors.h"
#include "Platform/Core/MacTypes.h"

#include <atomic>
#include <cstddef>
#include <string>

namespace FileFaults {

enum class Step { Write, Sync, Close, Create, ResourceFork, Exchange };

struct Fault {
    Step step;
    std::string pathPrefix; // empty: every file
    OSErr error = dskFulErr;
    SInt64 byte = 0; // Write only
};

void Arm(const Fault& fault);
void DisarmAll();

// Arms a fault; disarms every fault when it goes.
class Armed {
public:
    explicit Armed(const Fault& fault) { Arm(fault); }
    ~Armed() { DisarmAll(); }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
};

inline std::atomic<bool> gAnyArmed{false};

// The layer's call points. noErr when no armed fault matches.
OSErr MetSlow(Step step, const std::string& path);
OSErr MetWriteSlow(const std::string& path, SInt64 offset, std::size_t count, std::size_t& allowed);

inline OSErr Met(Step step, const std::string& path) {
    return gAnyArmed.load(std::memory_order_relaxed) ? MetSlow(step, path) : OSErr(noErr);
}
// For a write of count bytes at offset: allowed is how many of them may go before it fails.
inline OSErr MetWrite(const std::string& path, SInt64 offset, std::size_t count,
                      std::size_t& allowed) {
    allowed = count;
    return gAnyArmed.load(std::memory_order_relaxed) ? MetWriteSlow(path, offset, count, allowed)
                                                     : OSErr(noErr);
}

} // namespace FileFaults
