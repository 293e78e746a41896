// Profile identifiers from outside (a project's "rpri" resource, the preferences' default
// profile): reading one never reads past its bytes, a read one writes back as the bytes it was
// read from, and searching a list of profiles for it takes nothing but a profile of its ID.

#include "FuzzSupport.h"
#include "Platform/ColorSync/ColorSync.h"
#include "Platform/ColorSync/ProfileIdentifier.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the input's bytes, so that a read past them is seen.
    auto bytes = std::make_unique<UInt8[]>(size);
    if (size > 0) std::memcpy(bytes.get(), data, size);
    const std::span<const UInt8> identifier(bytes.get(), size);
    const auto fields = ProfileIdentifier::Read(identifier);
    if (fields) {
        const std::vector<UInt8> written = ProfileIdentifier::Write(*fields);
        FUZZ_CHECK(written.size() <= size &&
                       std::equal(written.begin(), written.end(), identifier.begin()),
                   "an identifier does not write back as read");
    }
    CMProfileRef system = nullptr;
    if (CMGetSystemProfile(&system) != noErr) return 0;
    CMProfileRef matched = nullptr;
    UInt32 count = 0;
    FUZZ_CHECK(CMProfileIdentifierListSearch(identifier, &system, 1, &count, &matched) == noErr,
               "a list search fails");
    if (count > 0) {
        UInt8 id[kCMIdentifierFixedSize + 255];
        UInt32 idSize = sizeof id;
        CMCreateProfileIdentifier(system, id, &idSize);
        FUZZ_CHECK(fields && std::equal(id + 2, id + 18, identifier.begin() + 2),
                   "a match of another profile ID");
        CMCloseProfile(matched);
    }
    CMCloseProfile(system);
    return 0;
}
