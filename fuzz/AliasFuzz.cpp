// Alias records from outside (a handle's bytes, as stored in documents and preferences):
// resolving one never reads past the record, and an alias made for what it found resolves to
// the same item.

#include "FuzzSupport.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Memory/MacMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Handle h = NewHandle(Size(size));
    if (h == nullptr) return 0;
    if (size > 0) std::memcpy(*h, data, size);
    AliasHandle alias = reinterpret_cast<AliasHandle>(h);
    FSSpec found{};
    Boolean changed = false;
    if (ResolveAlias(nullptr, alias, &found, &changed) == noErr) {
        AliasHandle made = nullptr;
        if (NewAlias(nullptr, &found, &made) == noErr) {
            FSSpec again{};
            FUZZ_CHECK(ResolveAlias(nullptr, made, &again, &changed) == noErr,
                       "a new alias does not resolve");
            FUZZ_CHECK(again.vRefNum == found.vRefNum && again.parID == found.parID &&
                           std::memcmp(again.name, found.name, found.name[0] + 1) == 0,
                       "a new alias resolves elsewhere");
            DisposeHandle(reinterpret_cast<Handle>(made));
        }
    }
    DisposeHandle(h);
    return 0;
}
