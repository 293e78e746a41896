// AppleDouble sidecars: parse, write back and parse again. The second reading must hold the
// same Finder information and resource fork, and writing it again must give the same bytes.

#include "FuzzSupport.h"
#include "Platform/Files/AppleDouble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppleDouble document;
    std::string message;
    if (AppleDouble::Parse({data, size}, document, message) != noErr) return 0;
    const std::vector<UInt8> bytes = document.Serialize();
    AppleDouble again;
    FUZZ_CHECK(AppleDouble::Parse(bytes, again, message) == noErr, "a written sidecar is refused");
    FUZZ_CHECK(again.ResourceFork() == document.ResourceFork(), "the resource fork changed");
    // A sidecar without Finder information is written with an empty one: the same values.
    FInfo a{}, b{};
    FXInfo ax{}, bx{};
    document.GetFinderInfo(a, ax);
    again.GetFinderInfo(b, bx);
    FUZZ_CHECK(std::memcmp(&a, &b, sizeof a) == 0 && std::memcmp(&ax, &bx, sizeof ax) == 0,
               "the Finder information changed");
    FUZZ_CHECK(again.Serialize() == bytes, "a sidecar written twice differs");
    return 0;
}
