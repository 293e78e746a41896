// A graphic's reference record from outside bytes (a flattened descriptor), read back into a
// graphic node as the graphics browser and the collections read one, then put into a site and
// described. The node's own record of what it read reads back to the same graphic; what cannot
// be read is thrown as the framework's exception and nothing else.

#include "FuzzSupport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/Sites/SSite.h"
#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Toolbox/MAERecord.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AEDesc desc;
    if (AEUnflattenDesc(data, Size(size), &desc) != noErr) return 0;
    const SBMGraphicCollection collection(true, nullptr);
    try {
        const SBMCollectionGraphic graphic(desc);
        MAERecord again(nullptr, 0);
        graphic.MakeReference(again);
        const SBMCollectionGraphic copy(again);
        FUZZ_CHECK(std::strcmp(copy.GetData()->Name(), graphic.GetData()->Name()) == 0,
                   "a graphic's name does not read back");
        FUZZ_CHECK(copy.GetData()->Mask() == graphic.GetData()->Mask() &&
                       copy.GetData()->Category() == graphic.GetData()->Category(),
                   "a graphic's mask or category does not read back");
        FUZZ_CHECK((copy.GetFileSpec() == nullptr) == (graphic.GetFileSpec() == nullptr),
                   "a graphic's file does not read back");
        SSite site(kGraphicSite, 0, {0, 0}, 100, 100, 1, nullptr);
        collection.ResolveReference(site, desc);
        unsigned char text[256];
        collection.GetStatusDescriptor(text, desc);
    } catch (const LException&) {
        // A record that does not read is refused.
    }
    AEDisposeDesc(&desc);
    return 0;
}
