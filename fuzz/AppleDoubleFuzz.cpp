// AppleDouble sidecars: parse, write back and parse again. The second reading must hold the
// same Finder information, resource fork and creation date, and writing it again must give the
// same bytes.

#include "FuzzSupport.h"
#include "Platform/Files/AppleDouble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppleDouble document;
    std::string message;
    if (AppleDouble::Parse({data, size}, document, message) != noErr) return 0;
    // A sidecar whose entries pass the count once the Finder information and the resource fork
    // are added is refused, not written wrongly.
    std::vector<UInt8> bytes;
    if (document.Serialize(bytes, message) != noErr) return 0;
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
    // The file dates are kept as they are: the creation date reads back.
    SInt64 created = 0, createdAgain = 0;
    const bool dated = document.GetCreated(created);
    FUZZ_CHECK(again.GetCreated(createdAgain) == dated && createdAgain == created,
               "the creation date changed");
    std::vector<UInt8> twice;
    FUZZ_CHECK(again.Serialize(twice, message) == noErr && twice == bytes,
               "a sidecar written twice differs");
    return 0;
}
