// The resource compiler on source text: a source that compiles gives a fork that opens with
// every definition in it, under its name; menus and menu bars it writes read back as such, and
// error tables are whole records.

#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/MenuResource.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "rescompile/ResourceCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ResourceCompiler;
    std::vector<ResourceDefinition> definitions;
    std::vector<UInt8> fork;
    try {
        definitions = ParseSource(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
        fork = CompileFork(definitions);
    } catch (const CompileError&) {
        return 0;
    }
    OSErr err = noErr;
    const SInt16 ref = MacResources::OpenFork(fork, 1, nullptr, &err);
    FUZZ_CHECK(ref != -1, "a compiled fork does not open");
    for (const ResourceDefinition& d : definitions) {
        Handle h = Get1Resource(d.type, d.id);
        FUZZ_CHECK(h != nullptr, "a definition missing from the fork");
        SInt16 id = 0;
        ResType type = 0;
        Str255 name = {0};
        GetResInfo(h, &id, &type, name);
        FUZZ_CHECK(std::string(reinterpret_cast<const char*>(name + 1), name[0]) == d.name,
                   "a resource lost its name");
        const auto* bytes = reinterpret_cast<const UInt8*>(*h);
        const size_t length = size_t(GetHandleSize(h));
        OpaqueMenuRef menu;
        std::vector<MenuID> ids;
        if (d.type == FourCC("MENU"))
            FUZZ_CHECK(ReadMenuResource(bytes, length, menu) && menu.menuID == d.id,
                       "a compiled menu does not read back");
        if (d.type == FourCC("MBAR"))
            FUZZ_CHECK(ReadMenuBarResource(bytes, length, ids),
                       "a compiled menu bar does not read back");
        if (d.type == FourCC("ERR#"))
            FUZZ_CHECK(length % 8 == 0, "a compiled error table is not whole records");
    }
    MacResources::CloseAll();
    return 0;
}
