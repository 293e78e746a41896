/*
 * Turns a layout's reference record into a name and a file, then finds the entry they mean. A
 * caller first reads the record, then the file's entries, and passes both results to Find. Reading
 * the record also has a lasting effect: it can change the default type in the shared
 * SModelTypeRegistry, so a caller that wants that default must ask for it afterwards.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutReference.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Platform/Files/Files.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MP2CStr.h"

#include <cstring>

namespace LayoutReference {

namespace {

constexpr SInt32 kPageSize = 4096;

// An unregistered type arrives here as null and leaves the present default in place.
void MakeDefault(const SModelType* type) {
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    if (registry != nullptr && type != nullptr) registry->SetDefaultType(type);
}

// The text's length comes from the descriptor's data size, as typeChar data carries no terminator.
std::string TextOf(const AEDesc& item) {
    const MAEDesc text(typeChar, item);
    std::string name(std::size_t(text.GetDataSize()), '\0');
    text.CopyData(name.data(), SInt32(name.size()));
    return name;
}

// The file's Finder type, or false when its Finder information cannot be read.
bool FinderTypeOf(const MFileSpec& file, OSType& fileType) {
    FInfo info{};
    if (FSpGetFInfo(&file, &info) != noErr) return false;
    fileType = info.fdType;
    return true;
}

// A project file (not a layout set) types new projects by its Finder type, or by its
// extension when it has none.
void TypeByFile(const MFileSpec& file, OSType fileType) {
    if (LayoutFiles::IsLayoutSetType(fileType)) return;
    // Any Finder type other than 0 settles the matter: if it is not registered, the default stays
    // and the extension is not tried.
    if (fileType != 0) {
        MakeDefault(LayoutFiles::TypeOfFileType(fileType));
        return;
    }
    if (const SModelType* type = LayoutFiles::TypeOfExtension(file))
        MakeDefault(type);
    else
        CReportError::ReportError(LayoutFiles::kLogSource, kUntypedFileLine);
}

void ReadItem(Reference& reference, AEKeyword keyword, const AEDesc& item, bool readFinderInfo) {
    if (keyword == SLayoutCollection::keyLayoutName) {
        reference.name = TextOf(item);
    } else if (keyword == SLayoutCollection::keyLayoutType) {
        const MAEDesc value(item);
        OSType fileType = 0;
        // A value of another size is passed over, so the copy fills fileType exactly.
        if (value.GetDataSize() == SInt32(sizeof fileType)) {
            value.CopyData(&fileType, sizeof fileType);
            MakeDefault(LayoutFiles::TypeOfFileType(fileType));
        }
    } else if (keyword == SLayoutCollection::keyLayoutFile) {
        const MAEDesc spec(typeFSS, item);
        FSSpec fileSpec{};
        spec.CopyData(&fileSpec, sizeof fileSpec);
        HORef<MFileSpec> file(new MFileSpec(fileSpec));
        if (readFinderInfo) {
            OSType fileType = 0;
            // Leaving here keeps reference.file as it was, so a caller sees no file instead of one
            // that cannot be examined.
            if (!FinderTypeOf(*file, fileType)) return;
            TypeByFile(*file, fileType);
        }
        reference.file = file;
    }
}

} // namespace

Reference Read(const AEDesc& record, bool readFinderInfo) {
    Reference reference;
    if (record.descriptorType == typeNull) return reference;
    const MAERecord keys(record);
    // Apple event lists count from 1. A later key overrides an earlier one: with "layt" before a
    // typed project file in "layd", the file's registered type ends as the default.
    for (SInt32 index = 1, count = keys.GetCount(); index <= count; ++index) {
        MAEDesc item;
        AEKeyword keyword = 0;
        keys.GetNthDesc(item, keyword, index, typeWildCard);
        ReadItem(reference, keyword, item, readFinderInfo);
    }
    return reference;
}

Entries Read(const MFileSpec& file, bool loadData) {
    Entries entries;
    SBufferedFile buffered(file, fsRdPerm, kPageSize);
    SVexResParser parser(buffered);
    // The order is kept with the entries because their data is still in the container's byte order
    // when it is parsed later.
    entries.order = parser.Order();
    // A layout is not taken from a listing that damage cut short.
    if (parser.Parse(entries.list, loadData, true) != 0) throw UInt16(SVexResParser::kMalformed);
    return entries;
}

// The result points into entries.list, so the entries must outlive it. For the name "Card" and a
// project file "Card" plus extension holding "A" and "B", no entry matches and "A" is returned; in
// a layout set the same search gives null.
const SVexResourceModelData* Find(const Entries& entries, const Reference& reference) {
    if (!reference.name) return nullptr;
    for (const HORef<SVexResourceModelData>& entry : entries.list)
        if (*reference.name == entry->Name()) return entry;
    if (reference.file == nullptr || entries.list.empty()) return nullptr;
    // A layout set's layouts are named after their own entries only.
    OSType fileType = 0;
    if (FinderTypeOf(*reference.file, fileType) && LayoutFiles::IsLayoutSetType(fileType))
        return nullptr;
    unsigned char bare[256];
    const MP2CStr fileName(reference.file->NameWithOutExtension(bare));
    return *reference.name == static_cast<const char*>(fileName) ? entries.list.front() : nullptr;
}

} // namespace LayoutReference
