// A graphics container in a collection folder, listed as the catalogue lists it and asked for
// its first graphic as a site's graphic is found in it. Whatever the bytes, the listing holds
// only graphic entries and the first graphic found is among them.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "Platform/Core/LException.h"

#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

std::string NameOf(const SCollectionNode& node) {
    unsigned char name[256];
    node.GetDescriptor(name);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFiles::Scratch scratch("graphics");
    const std::string path = scratch / "Pictures.gfx";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    FSSpec spec;
    if (!FuzzFiles::SpecOf(path, &spec)) return 0;
    const HORef<MFileSpec> file(new MFileSpec(spec));
    SBMVexResGraphicCategory category(file);
    std::set<std::string> names;
    try {
        category.LoadSubNodes();
    } catch (const LException&) {
        return 0; // the file could not be read
    } catch (UInt16) {
        return 0; // a bad header
    }
    FUZZ_CHECK(category.IsLoaded(), "a container read is loaded");
    FUZZ_CHECK(category.GetSubCategories()->empty(), "a container has no sub-categories");
    for (SCollectionNode* node : *category.GetSubResources()) {
        FUZZ_CHECK(dynamic_cast<SBMVexResCollectionGraphic*>(node) != nullptr,
                   "a container lists its graphic entries only");
        FUZZ_CHECK(node->GetSuperNode() == &category, "a listed graphic is the category's");
        names.insert(NameOf(*node));
    }
    const std::unique_ptr<SBMCollectionGraphic> first(
        SBMFolderGraphicCategory::MakeGraphicNode(file, nullptr));
    if (first != nullptr)
        FUZZ_CHECK(names.count(NameOf(*first)) == 1, "the first graphic is listed");
    return 0;
}
