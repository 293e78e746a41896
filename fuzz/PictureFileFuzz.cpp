// Picture files through the graphics importers (the JPEG export preview, and any picture file a
// user hands over): the header is read, and a picture of a modest size drawn into an offscreen
// world of its size.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "Platform/Files/Files.h"
#include "Platform/GraphicsImport/GraphicsImport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDOffscreen.h"

#include <fstream>
#include <string>

namespace {

constexpr SInt32 kLargestDrawn = 1 << 16; // pixels

void Draw(ComponentInstance importer) {
    ImageDescriptionHandle description = nullptr;
    if (GraphicsImportGetImageDescription(importer, &description) != noErr) return;
    const Rect bounds = {0, 0, (**description).height, (**description).width};
    DisposeHandle(reinterpret_cast<Handle>(description));
    FUZZ_CHECK(bounds.bottom > 0 && bounds.right > 0, "a picture described without a size");
    if (SInt32(bounds.bottom) * bounds.right > kLargestDrawn) return;
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) return;
    GraphicsImportSetGWorld(importer, world, nullptr);
    GraphicsImportDraw(importer);
    DisposeGWorld(world);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("reading a picture file");
    const FuzzFiles::Scratch scratch("picture");
    const std::string path = scratch / "picture";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return 0;
    ComponentInstance importer = nullptr;
    if (GetGraphicsImporterForFile(&spec, &importer) == noErr) {
        Draw(importer);
        CloseComponent(importer);
    }
    return 0;
}
