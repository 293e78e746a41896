/*
 * Turns a picture file into a catalogue graphic by finding its row in the format table, which
 * supplies the category and mask of the graphic's record. The picture itself is not read at that
 * point: GetResource runs the import each time it is called, with the category kept in the record.
 * File descriptions use the same table lookup, so both agree on a file's format.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"

#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SystemIcons.h"

#include "GUI/FileCommands/PictureImport/VextypeImport.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <strings.h>

namespace {

// The Pascal name becomes a C string for the record: "Star" takes 5 bytes, 4 letters and the
// closing zero. The record takes over the array.
HORef<SVexResourceModelData> RecordOf(const HORef<MFileSpec>& file, UInt16 category, UInt16 mask) {
    HORef<SVexResourceModelData> data(new SVexResourceModelData);
    const unsigned char* name = file->Name();
    char* text = new char[std::size_t(name[0]) + 1];
    std::memcpy(text, name + 1, name[0]);
    text[name[0]] = 0;
    data->SetName(HARef<char>(text));
    data->SetCategory(category);
    data->SetMask(mask);
    return data;
}

// The first format of the type or of the file's extension.
const SGraphicFormat* FormatOf(OSType type, const HORef<MFileSpec>& file) {
    char buffer[256];
    const char* extension = file != nullptr ? file->Extension(buffer) : nullptr;
    // Type and extension are tested together row by row, so an earlier row that fits by extension
    // wins over a later one that fits by type. The order of the table therefore matters.
    for (const SGraphicFormat& format : sFormatTable) {
        if (format.type == type ||
            (extension != nullptr && ::strcasecmp(format.extension, extension) == 0))
            return &format;
    }
    return nullptr;
}

} // namespace

SBMFileCollectionGraphic::SBMFileCollectionGraphic(const HORef<MFileSpec>& file, UInt16 category,
                                                   UInt16 mask)
    : SBMCollectionGraphic(file, RecordOf(file, category, mask)) {}

HORef<MIconSuite> SBMFileCollectionGraphic::GetIcon() const {
    try {
        return HORef<MIconSuite>(new MIconSuite(*GetFileSpec(), kSelectorAllAvailableData));
    } catch (...) {
        return SystemIcons::Family(SystemIcons::kGenericDocument);
    }
}

// The caller owns the handle returned and must dispose of it. Null means no file, a failed import
// or an exception from it.
Handle SBMFileCollectionGraphic::GetResource() const {
    if (GetFileSpec() == nullptr) return nullptr;
    Handle memento = nullptr;
    try {
        if (VextypeImportLoad(&memento, *GetFileSpec(), 0, GetData()->Category()) == 0)
            return memento;
    } catch (...) {
        // A failure the import entry passes on is a picture that gives nothing.
    }
    // An import that failed may still have set the handle, which nobody else would free.
    if (memento != nullptr) DisposeHandle(memento);
    return nullptr;
}

SInt16 SBMFileCollectionGraphic::FindFileTypeIndex(OSType type, const HORef<MFileSpec>& file) {
    // Containers are answered before the table is searched, so an extension cannot give them a
    // picture format's description.
    if (type == kGraphicsContainerType) return kContainerDescriptionItem;
    const SGraphicFormat* format = FormatOf(type, file);
    return format != nullptr ? format->descriptionItem : kUnknownDescriptionItem;
}

SBMFileCollectionGraphic*
SBMFileCollectionGraphic::CreateGraphicNode(OSType type, const HORef<MFileSpec>& file) {
    const SGraphicFormat* format = FormatOf(type, file);
    if (format == nullptr || file == nullptr) return nullptr;
    return new SBMFileCollectionGraphic(file, format->category, format->mask);
}
