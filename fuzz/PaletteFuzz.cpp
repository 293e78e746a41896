// The application's palette resource ('pltt' 128) from outside bytes: the drawing library
// installs it, and the palette it hands out and takes back again keeps every colour.

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_state.h"
#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OSErr err = noErr;
    // The fork hands its bytes to this callback, which drops them and reports success, so nothing
    // is stored.
    auto discard = [](const std::vector<UInt8>&) { return noErr; };
    if (MacResources::NewFork(3, discard, &err) == -1) return 0;
    Handle h = NewHandle(Size(size));
    if (h == nullptr) return 0;
    if (size > 0) std::memcpy(*h, data, size);
    const unsigned char noName[1] = {0};
    // Once added, the handle belongs to the resource fork, which is why it is not disposed of
    // here.
    AddResource(h, FourCC("pltt"), 128, noName);
    FUZZ_CHECK(ResError() == noErr, "the palette resource cannot be added");

    // Library state outlives a call, so it is cleared before this input's palette is installed;
    // the resource must already be in the fork by then.
    ResetDrawlibState();
    SetVexPaletteAsDefault();
    if (the256DefaultPalette != nullptr) {
        // A copy of the 256 colours, since SetDrawLibPalette may rewrite the table that the
        // pointer names.
        const std::vector<RGBColor> before(the256DefaultPalette, the256DefaultPalette + 256);
        PaletteHandle palette = GetDrawLibPalette();
        if (palette != nullptr) {
            SetDrawLibPalette(palette);
            for (int i = 0; i < 256; ++i) {
                const RGBColor a = before[i], b = the256DefaultPalette[i];
                FUZZ_CHECK(a.red == b.red && a.green == b.green && a.blue == b.blue,
                           "a colour changed on its way through a palette");
            }
            DisposePalette(palette);
        }
    }
    // Cleared again before the fork closes, so the next input starts without this palette.
    ResetDrawlibState();
    MacResources::CloseAll();
    return 0;
}
