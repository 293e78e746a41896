// An effect resource of the effects file from outside bytes: what is read is written again and
// read back the same, message bytes included.

#include "FuzzSupport.h"
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SEffectSpec read;
    try {
        LDataStream in(data, SInt32(size));
        ParseEffectResource(in, read);
    } catch (const LException&) {
        return 0;
    }
    LHandleStream out;
    FormatEffectResource(out, read);
    out.SetMarker(0, streamFrom_Start);
    SEffectSpec again;
    ParseEffectResource(out, again);
    FUZZ_CHECK(!(again != read), "an effect changed on its way through its resource");
    FUZZ_CHECK((read.fMessage == nullptr) == (again.fMessage == nullptr), "a message was lost");
    if (read.fMessage != nullptr) {
        const Size length = GetHandleSize(read.fMessage);
        FUZZ_CHECK(GetHandleSize(again.fMessage) == length &&
                       std::memcmp(*read.fMessage, *again.fMessage, size_t(length)) == 0,
                   "a message's bytes changed");
    }
    return 0;
}
