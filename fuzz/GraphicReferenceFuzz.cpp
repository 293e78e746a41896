// A graphic's reference record from outside bytes (a flattened descriptor), read back into a
// graphic node as the graphics browser and the collections read one, then put into a site and
// described. The node's own record of what it read reads back to the same graphic; what cannot
// be read is thrown as the framework's exception and nothing else. The same bytes, as reference
// texts of every type, are resolved against a scratch collection folder, with and without
// relative paths, which never throws.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/Sites/SSite.h"
#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Toolbox/MAERecord.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The bytes up to the first NUL as reference texts of each type, bare and after the scratch
// collection folder's colon path, its volume and folder numbers and its collection id, looked
// up as keys and as bare texts.
void ResolveTexts(const uint8_t* data, size_t size) {
    const FuzzFiles::Scratch scratch("reference");
    std::filesystem::create_directories(scratch / "Animals");
    std::ofstream(scratch / "Animals/cat.png") << "picture";
    std::ofstream(scratch / "Collections.txt") << "1=:Animals\n";
    FSSpec table, animals;
    if (!FuzzFiles::SpecOf(scratch / "Collections.txt", &table) ||
        !FuzzFiles::SpecOf(scratch / "Animals", &animals))
        return;
    SBMGraphicCollection collection(true, nullptr);
    collection.ParseCollectionTable(table);
    const MFileSpec folder(animals);
    // A folder collection with relative paths takes path keys as colon paths inside its folder.
    const SBMFolderGraphicCollection relative(
        true, HORef<MFileSpec>(new MFileSpec(nullptr, table.parID, table.vRefNum)), true);
    const std::unique_ptr<char[]> path(MFileSpec(nullptr, table.parID, table.vRefNum).MakePath());
    std::string colonPath = "Computer";
    for (const auto& part : std::filesystem::path(path != nullptr ? path.get() : "/"))
        if (part != "/") colonPath += ":" + part.string();
    const std::string bytes(reinterpret_cast<const char*>(data),
                            ::strnlen(reinterpret_cast<const char*>(data), size));
    const std::string prefixes[] = {
        "", colonPath + ":",
        std::to_string(folder.Volume()) + ":" + std::to_string(folder.GetDirID()) + ":", "1:"};
    for (const std::string& prefix : prefixes) {
        const std::string text = prefix + bytes;
        for (SInt32 type = 0; type <= 4; ++type) {
            collection.FindFileRef(SBMGraphicCollection::GraphicFileKey(type, text.c_str()));
            relative.FindFileRef(SBMGraphicCollection::GraphicFileKey(type, text.c_str()));
            HARef<char> bare(new char[text.size() + 1]);
            std::memcpy(bare, text.c_str(), text.size() + 1);
            collection.FindFilenameRef(bare, GraphicReferenceType(type));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResolveTexts(data, size);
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
        FUZZ_CHECK(copy.GetFileSpec() == nullptr ||
                       std::memcmp(static_cast<const MFileSpec*>(copy.GetFileSpec()),
                                   static_cast<const MFileSpec*>(graphic.GetFileSpec()),
                                   sizeof(FSSpec)) == 0,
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
