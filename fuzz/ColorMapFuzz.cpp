// A colour map resource ('BmCp') from outside bytes, given as all four maps of the colour
// registry: the registry is made or refused, and a registry that is made answers every colour
// from its maps and hands the drawing library the same answers.

#include "FuzzSupport.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OSErr err = noErr;
    auto discard = [](const std::vector<UInt8>&) { return noErr; };
    if (MacResources::NewFork(3, discard, &err) == -1) return 0;
    const unsigned char noName[1] = {0};
    for (SInt16 id : {SColorRegistry::BmCp_SwatchMap, SColorRegistry::BmCp_LightenMap,
                      SColorRegistry::BmCp_InvertMap, SColorRegistry::BmCp_MonoMap}) {
        Handle h = NewHandle(Size(size));
        if (h == nullptr) break;
        if (size > 0) std::memcpy(*h, data, size);
        AddResource(h, SColorRegistry::kMapType, id, noName);
    }
    try {
        SColorRegistry registry(140);
        FUZZ_CHECK(registry.GetSwatchCount() >= 0 && registry.GetSwatchCount() <= 256,
                   "a swatch map longer than its limit");
        for (UInt32 color = 0; color < 300; ++color) {
            if (color >= 35)
                FUZZ_CHECK(MonoColorCode(SInt16(color - 35)) == UInt8(registry.MonoColor(color)),
                           "the library's mono lookup differs from the registry's");
            FUZZ_CHECK(LightenColorCode(UInt8(color)) == UInt8(registry.LightenColor(UInt8(color))),
                       "the library's lighten lookup differs from the registry's");
            registry.SwatchIndexToColorCode(color);
        }
    } catch (const LException&) {
        FUZZ_CHECK(SColorRegistry::Registry() == nullptr, "a refused registry stays shared");
    }
    FUZZ_CHECK(InstalledColorCodeMaps() == nullptr, "the registry's maps outlive it");
    MacResources::CloseAll();
    return 0;
}
