// A round trip with a fault planted on purpose, so the test command shows that the replay
// program fails on a broken round trip: the bytes are "encoded" by copying them, except that an
// input starting "BAD" loses its last byte.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> copy(data, data + size);
    if (size >= 3 && std::memcmp(data, "BAD", 3) == 0) copy.pop_back();
    FUZZ_CHECK(copy == std::vector<uint8_t>(data, data + size), "the planted fault");
    return 0;
}
