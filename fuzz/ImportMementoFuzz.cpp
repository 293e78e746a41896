// Picture files through the import entry, for every graphic category: a memento comes exactly
// when the answer is 0, and it is a 96-byte file reference of the picture's size or the
// picture's data behind its frame's size; the checks answer one of their codes.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/PictureImport/VextypeImport.h"
#include "GUI/MacVantrel/PictureImporters.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MFileSpec.h"

#include <fstream>
#include <string>

namespace {

// Writes the input to one scratch file, then loads and verifies that same file under each category
// listed here. A memento that comes back is checked and disposed of before the next category, so
// no handle carries over. Verification runs whatever the load answered.
constexpr UInt16 kCategories[] = {200, 201, 239, 241, 242, 244, 245, 246};

// Only borrows the handle. The kind read from the header, not the category asked for, decides
// which size rule applies.
void CheckMemento(Handle memento, size_t fileSize) {
    const size_t size = size_t(GetHandleSize(memento));
    BitmapHeaderFields header{};
    FUZZ_CHECK(ReadBitmapHeader(*memento, size, header), "a memento shorter than its header");
    FUZZ_CHECK(header.bounds.bottom > 0 && header.bounds.right > 0, "a memento without a size");
    if (header.kind == 239) {
        FUZZ_CHECK(size == BitmapHeader::kSize, "a file reference holding more than its header");
    } else {
        FUZZ_CHECK(header.kind == 244, "a memento of another kind");
        // A 1512-byte file must give the header plus 1000 bytes. The sum is unsigned, so for a
        // file too short to cover the 512 it wraps to a huge value and no real memento passes.
        FUZZ_CHECK(size == BitmapHeader::kSize + fileSize - 512, "picture data of another size");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("importing a picture file");
    static const bool installed = (InstallPictureImporters(), true);
    (void)installed;
    const FuzzFiles::Scratch scratch("import");
    const std::string path = scratch / "picture.pict";
    {
        // The inner scope closes the stream, so the bytes are flushed before the importers open
        // the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return 0;
    const MFileSpec file(spec);
    for (UInt16 category : kCategories) {
        // Reset for each category, so that the null test below judges this call and not an
        // earlier, disposed handle.
        char** memento = nullptr;
        const SInt16 result = VextypeImportLoad(&memento, file, 0, category);
        FUZZ_CHECK(result == 0 || result == 1 || result == 7 || result == 13,
                   "an answer the entry does not give");
        FUZZ_CHECK((result == 0) == (memento != nullptr), "a memento without 0, or 0 without one");
        if (memento != nullptr) {
            CheckMemento(memento, size);
            DisposeHandle(memento);
        }
        char name[64];
        const SInt16 answer = VextypeImportVerify(name, nullptr, file, category, 0);
        FUZZ_CHECK(answer == 0 || answer == 1 || answer == 2 || answer == 7 || answer == 12 ||
                       answer == 13 || answer == 18,
                   "a check's answer that the checks do not give");
    }
    return 0;
}
