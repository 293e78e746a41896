// Resource forks: open the bytes as a resource file, list every type and resource, read each
// one's data, attributes and name, look the names up, and write the fork back. The written fork
// must open again with the same resources, and writing it again must give the same bytes.

#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <map>
#include <tuple>

namespace {

struct Resource {
    std::string name;
    bool named = false;
    SInt16 attrs = 0;
    std::vector<UInt8> data;
    bool operator==(const Resource&) const = default;
};
using Contents = std::map<std::pair<ResType, SInt16>, Resource>;

constexpr SInt16 kChangedAttribute = 0x0002;

Contents Read() {
    Contents contents;
    const SInt16 types = Count1Types();
    for (SInt16 t = 1; t <= types; ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        const SInt16 count = Count1Resources(type);
        for (SInt16 i = 1; i <= count; ++i) {
            Handle h = Get1IndResource(type, i);
            if (h == nullptr) continue;
            SInt16 id = 0;
            ResType got = 0;
            Str255 name = {0};
            GetResInfo(h, &id, &got, name);
            FUZZ_CHECK(got == type, "a resource listed under another type");
            Resource r;
            r.named = name[0] != 0;
            r.name.assign(reinterpret_cast<const char*>(name + 1), name[0]);
            r.attrs = SInt16(GetResAttrs(h) & ~kChangedAttribute);
            if (*h != nullptr) r.data.assign(*h, *h + GetHandleSize(h));
            if (r.named) FUZZ_CHECK(Get1NamedResource(type, name) != nullptr, "a name not found");
            contents[{type, id}] = std::move(r);
        }
    }
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OSErr err = noErr;
    std::vector<UInt8> written;
    auto keep = [&](const std::vector<UInt8>& bytes) {
        written = bytes;
        return noErr;
    };
    const SInt16 ref = MacResources::OpenFork({data, data + size}, 3, keep, &err);
    if (ref == -1) {
        MacResources::CloseAll();
        return 0;
    }
    const Contents first = Read();
    const std::vector<UInt8> bytes = MacResources::Serialize(ref, &err);
    CloseResFile(ref);
    if (bytes.empty()) { // a map too large for the format is refused, not written wrongly
        MacResources::CloseAll();
        return 0;
    }
    const SInt16 again = MacResources::OpenFork(bytes, 1, nullptr, &err);
    FUZZ_CHECK(again != -1, "a written fork that does not open");
    FUZZ_CHECK(Read() == first, "resources changed by writing the fork");
    FUZZ_CHECK(MacResources::Serialize(again, &err) == bytes, "a fork written twice differs");
    MacResources::CloseAll();
    return 0;
}
