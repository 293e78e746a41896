// The collection-name table's text file: one "id=name" line per collection.

#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"

#include "GUI/GraphicsTable/GraphicCatalogue/TableFiles.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Text/IntlResources.h"

#include <cstring>
#include <string>

namespace {

constexpr OSType kTableType = FourCC("data");
constexpr OSType kCreator = FourCC("HVBM");

// The copy includes the terminating zero, so a name of 3 characters takes 4 bytes; the returned
// holder shares ownership of it.
HARef<char> SharedText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return HARef<char>(copy);
}

} // namespace

void SInsertCollectionDialog::ParseCollectionNameTable(CollectionNames& names, const FSSpec& file) {
    FSSpec found{};
    const OSErr located = FSMakeFSSpec(file.vRefNum, file.parID, file.name, &found);
    // This error means that the folder exists but the file does not, so the file can be created
    // there. The names are left as they were.
    if (located == fnfErr) {
        LException::ThrowIfOSErr(FSpCreate(&file, kCreator, kTableType, smSystemScript));
        return;
    }
    LException::ThrowIfOSErr(located);
    ReadTableFile(found, [&names](SInt32 id, const std::string& name) {
        // When an id occurs twice the later line wins. Names already in the map whose ids are not
        // in the file stay.
        names.insert_or_assign(id, SharedText(name));
    });
}

void SInsertCollectionDialog::FormatCollectionNameTable(const CollectionNames& names,
                                                        const FSSpec& file) {
    MFileSpec spec(file);
    if (names.empty()) {
        // An empty map leaves no file behind; the next ParseCollectionNameTable makes an empty
        // one.
        if (spec.Exists()) LException::ThrowIfOSErr(FSpDelete(&spec));
        return;
    }
    // The whole table is built in memory first, so the file is replaced in one step.
    std::string text;
    for (const auto& [id, name] : names) {
        // A name ends at a line break, which would begin another entry.
        const char* chars = name;
        // A null name is written as an empty one, such as 7= for id 7. A name without a line break
        // is kept whole, as substr then takes everything.
        const std::string line = chars == nullptr ? std::string() : std::string(chars);
        text += std::to_string(id) + '=' + line.substr(0, line.find('\n')) + '\n';
    }
    ReplaceTableFile(file, kCreator, kTableType, text);
}
