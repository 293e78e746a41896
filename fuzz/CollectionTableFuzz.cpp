// The collection table of a graphics folder or disc (lines of "id=folder"), read as a folder
// collection reads it when it is made. Whatever the bytes, every folder the table names lies in
// the table's own folder or below it, and the table written back reads again to the same
// table.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"

#include <fstream>
#include <string>

namespace {

// Whether the folder is the table's folder or lies below it.
bool Inside(const MFileSpec& folder, const FSSpec& table) {
    FSSpec walk = folder;
    for (int depth = 0; depth < 300; ++depth) {
        if (walk.vRefNum != table.vRefNum) return false;
        if (walk.parID == table.parID) return true;
        if (walk.parID <= 2) return false;
        // Up to the parent folder: the specification of the folder whose ID is walk.parID.
        FSSpec parent;
        if (FSMakeFSSpec(walk.vRefNum, walk.parID, nullptr, &parent) != noErr) return false;
        walk = parent;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFiles::Scratch scratch("table");
    const std::string path = scratch / "Collections.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    FSSpec table;
    if (!FuzzFiles::SpecOf(path, &table)) return 0;
    SBMGraphicCollection collection(true, nullptr);
    collection.ParseCollectionTable(table);
    for (const auto& entry : collection.GetCollectionTable())
        FUZZ_CHECK(Inside(*entry.second, table), "a table names a folder outside its own");
    try {
        collection.FormatCollectionTable(table);
    } catch (const LException&) {
        return 0; // a file system's refusal, thrown to the caller
    }
    SBMGraphicCollection again(true, nullptr);
    again.ParseCollectionTable(table);
    const auto& read = collection.GetCollectionTable();
    const auto& reread = again.GetCollectionTable();
    FUZZ_CHECK(read.size() == reread.size(), "a table written back loses or gains entries");
    for (auto a = read.begin(), b = reread.begin(); a != read.end(); ++a, ++b)
        FUZZ_CHECK(a->first == b->first && *a->second == *b->second,
                   "a table written back names other folders");
    return 0;
}
