// The collection-name table's text from bytes ("id=name" lines), read as the insert-collection
// dialog's table reads it, written back through the temporary-items folder and read again: the
// same names under the same ids.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"
#include "Platform/Core/LException.h"

#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Names = SInsertCollectionDialog::CollectionNames;

bool Same(const Names& a, const Names& b) {
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || std::strcmp(x->second, y->second) != 0) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFiles::Scratch scratch("names");
    // Writing goes through a file of the same name in the temporary-items folder, which every
    // process shares: the name is this process's own.
    static const std::string name = "names-" + std::to_string(::getpid()) + ".txt";
    const std::string path = scratch / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    FSSpec table;
    if (!FuzzFiles::SpecOf(path, &table)) return 0;
    Names read;
    SInsertCollectionDialog::ParseCollectionNameTable(read, table);
    try {
        SInsertCollectionDialog::FormatCollectionNameTable(read, table);
    } catch (const LException&) {
        return 0; // a file system's refusal, thrown to the caller
    }
    Names again;
    SInsertCollectionDialog::ParseCollectionNameTable(again, table);
    FUZZ_CHECK(Same(read, again), "a name table written back reads to other names");
    return 0;
}
