// Colour profiles from outside (a project's embedded "rprf" resource, read through a procedure
// location): bytes that lcms2 refuses fail the open; a profile that opens answers its header,
// description, identifier and elements, and copying it writes the bytes it was read from.

#include "FuzzSupport.h"
#include "Platform/ColorSync/ColorSync.h"

#include <memory>

namespace {

struct Bytes {
    const UInt8* data;
    size_t size;
    std::vector<UInt8> written;
};

OSErr Access(SInt32 command, SInt32 offset, SInt32* size, void* data, void* refCon) {
    auto* bytes = static_cast<Bytes*>(refCon);
    if (command == cmReadAccess) {
        if (offset < 0 || *size < 0 || size_t(offset) + size_t(*size) > bytes->size) return -39;
        std::memcpy(data, bytes->data + offset, size_t(*size));
    } else if (command == cmWriteAccess) {
        const auto* from = static_cast<const UInt8*>(data);
        bytes->written.resize(std::max(bytes->written.size(), size_t(offset) + size_t(*size)));
        std::memcpy(bytes->written.data() + offset, from, size_t(*size));
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto copy = std::make_unique<UInt8[]>(size);
    if (size > 0) std::memcpy(copy.get(), data, size);
    Bytes bytes{copy.get(), size, {}};
    CMProfileLocation location{};
    location.locType = cmProcedureBasedProfile;
    location.u.procLoc = {&Access, &bytes};
    CMProfileRef prof = nullptr;
    if (CMOpenProfile(&prof, &location) != noErr) return 0;
    CMAppleProfileHeader header;
    CMGetProfileHeader(prof, &header);
    Str255 name;
    ScriptCode script;
    CMGetScriptProfileDescription(prof, name, &script);
    UInt32 idSize = 0;
    CMCreateProfileIdentifier(prof, nullptr, &idSize);
    UInt32 count = 0;
    CMCountProfileElements(prof, &count);
    for (UInt32 i = 1; i <= count && i <= 64; ++i) {
        OSType tag;
        UInt32 tagSize;
        Boolean shared;
        CMGetIndProfileElementInfo(prof, i, &tag, &tagSize, &shared);
    }
    const std::span<const UInt8> kept = CMProfileBytes(prof);
    FUZZ_CHECK(CMCopyProfile(nullptr, &location, prof) == noErr, "a copy fails");
    FUZZ_CHECK(bytes.written.size() == kept.size() &&
                   std::equal(kept.begin(), kept.end(), bytes.written.begin()),
               "a copy writes other bytes than were read");
    CMCloseProfile(prof);
    return 0;
}
