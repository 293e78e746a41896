/*
 * Presents a folder beside the application as a layout collection and turns reference records back
 * into layouts. Loading gives one category per registered project type, and those categories read
 * their own folders later. Resolving does not use that tree: it reads the record, opens the file
 * it names and looks for the entry. The result is either one tagged block or a new model into
 * which the entry is parsed. Both ways need mFolder to be set, though the file itself comes from
 * the record.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutReference.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMDocTypeCategory.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

// A Pascal string: the length byte 6, then six letters. The literal is split because "B" is a hex
// digit and would otherwise be read as part of the \x escape.
constexpr unsigned char kBlanksName[] = "\x06"
                                        "Blanks";

const char* DefaultFontName() {
    UInt16 kind = 0;
    SFontRegistry* fonts = SFontRegistry::Registry();
    return fonts == nullptr ? nullptr : fonts->GetDefaultFontName(kind);
}

// Calendar layouts are stored in files of the calendar type's extension.
bool IsCalendarFile(const MFileSpec& file) {
    const SModelType* type = LayoutFiles::TypeOfExtension(file);
    return type != nullptr && type->IsCalendar();
}

// The calendar's layout reader lays a month out itself, and a month laid out is not expanded
// again: a calendar whose dates are laid out was expanded all the same.
bool HoldsLaidOutCalendar(SQuilloryModel& model) {
    const HORef<SPanel> panel = model.Panel();
    return panel != nullptr && model.FindCalendarModule(panel) != panel->GetSiteList().end();
}

// Reads the entry's stream into the model: a project entry as a whole project, any other as a
// layout whose panels take the name.
void ReadLayout(SQuilloryModel& model, const SVexResourceModelData& entry, ByteOrder order,
                const char* name) {
    SFileRegistry* files = SFileRegistry::Registry();
    LException::ThrowIfNil(files);
    const HORef<SHGlobal>& data = entry.Data();
    std::string bytes;
    // Without data the stream is empty, and it is left to the parser to deal with that. The bytes
    // are copied out, so parsing does not depend on the handle staying where it is.
    if (data != nullptr && Handle(*data) != nullptr)
        bytes.assign(*Handle(*data), std::size_t(data->Size()));
    std::istringstream in(bytes);
    // Must come before a parser is made on the stream, so that its values are read in the
    // container's order and not the stream's default.
    SetStreamByteOrder(in, order);
    HORef<SDocParser> parser = entry.Type() == SFileRegistry::kProjectEntryType
                                   ? files->MakeDocParser(model.GetDocType(), in)
                                   : files->MakeLayoutParser(model.GetDocType(), in, name);
    parser->SetIsLayout(true);
    parser->Parse(model);
}

// The entry's preview background picture id: the first 16-bit value of its 'Ppvi' 128, in the
// container's byte order.
void SetPreviewBackground(SQuilloryModel& model, const SVexResourceModelData& entry,
                          ByteOrder order) {
    const Handle block = entry.ExtraData().DataHandle(SFileRegistry::kPreviewBackgroundTag,
                                                      SFileRegistry::kPreviewBackgroundID);
    // A missing or too short block leaves the model's own picture id in place.
    if (block == nullptr || GetHandleSize(block) < 2) return;
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*block);
    // The bytes 01 02 give 0x0102, or 258, in a big-endian container and 0x0201, or 513, in a
    // little-endian one.
    const UInt16 id = order == ByteOrder::BigEndian ? UInt16(bytes[0] << 8 | bytes[1])
                                                    : UInt16(bytes[1] << 8 | bytes[0]);
    model.SetPPRID(SInt16(id));
}

} // namespace

SBMLayoutCollection::SBMLayoutCollection(const MFileSpec& application, COLLECTION_ID id)
    : SLayoutCollection(id), mFolder(nullptr) {
    unsigned char name[256] = {};
    if (id == kLayouts) {
        StringHandle text = GetString(kLayoutsFolderNameID);
        // A resource handle can be there while its data is not, so both levels are tested before
        // the name is copied.
        if (text == nullptr || *text == nullptr) LException::Throw(resNotFound);
        std::memcpy(name, *text, std::size_t((*text)[0]) + 1);
    } else if (id == kBlanks) {
        std::memcpy(name, kBlanksName, sizeof kBlanksName - 1);
    } else {
        CReportError::ReportError(LayoutFiles::kLogSource, 644);
        // mFolder stays null, and the other methods test for that: the descriptor is empty, no
        // categories are listed and references resolve to nothing.
        return;
    }
    mFolder = new MFileSpec(name, application.Directory(), application.Volume());
    LayoutFiles::MakeFolder(*mFolder);
}

unsigned char* SBMLayoutCollection::GetDescriptor(unsigned char* descriptor) const {
    descriptor[0] = 0;
    if (mFolder != nullptr)
        std::memcpy(descriptor, mFolder->Name(), std::size_t(mFolder->Name()[0]) + 1);
    return descriptor;
}

void SBMLayoutCollection::LoadSubNodes() {
    if (IsLoaded()) return;
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    // Tested again here because the constructor keeps mFolder even when the folder could not be
    // made.
    if (mFolder != nullptr && registry != nullptr && LayoutFiles::IsFolder(*mFolder)) {
        const SInt32 folderID = mFolder->GetDirID();
        // The registry is asked for index 0, 1, 2 and so on. The first index with no type, or with
        // a type that is not registered, ends the list.
        for (SInt32 n = 0;; ++n) {
            const OSType fileType = registry->GetIndexModel(n, SModelTypeRegistry::kTypeNamesID);
            const SModelType* type = fileType == 0 ? nullptr : registry->GetModelType(fileType);
            if (type == nullptr) break;
            (new SBMDocTypeCategory(type, folderID, mFolder->Volume()))->SetSuperNode(this);
        }
    }
    SetLoaded(true);
}

HORef<SHGlobal> SBMLayoutCollection::ResolveReference(const AEDesc& record, UInt32 blockType,
                                                      UInt32 blockID) {
    if (mFolder == nullptr) return HORef<SHGlobal>(nullptr);
    // False keeps the file from changing the default project type; only a "layt" key does so here.
    const LayoutReference::Reference reference = LayoutReference::Read(record, false);
    if (reference.file == nullptr) return HORef<SHGlobal>(nullptr);
    // The entries' data is not loaded, since only the tagged items are wanted.
    const LayoutReference::Entries entries = LayoutReference::Read(*reference.file, false);
    const SVexResourceModelData* entry = LayoutReference::Find(entries, reference);
    return entry == nullptr ? HORef<SHGlobal>(nullptr)
                            : entry->ExtraData().Data(blockType, SInt32(blockID));
}

HORef<SQuilloryModel> SBMLayoutCollection::ResolveReference(const AEDesc& record,
                                                            bool* calendarExpanded) {
    // Set first, so that each early return and each raised failure leaves a definite answer.
    if (calendarExpanded != nullptr) *calendarExpanded = false;
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    if (mFolder == nullptr || registry == nullptr) return HORef<SQuilloryModel>(nullptr);
    const SQuilloryModel::CardType cardType = SQuilloryModel::NewCardType();
    const LayoutReference::Reference reference = LayoutReference::Read(record, true);
    // Must follow the reading of the record, which may have just changed the default. Asked
    // earlier, it would give the model the type of a previous layout.
    const SModelType* type = registry->GetDefaultType();
    if (type == nullptr) return HORef<SQuilloryModel>(nullptr);

    LayoutReference::Entries entries;
    // Without a file the list stays empty, Find returns null and the model stays blank.
    if (reference.file != nullptr) entries = LayoutReference::Read(*reference.file, true);
    HORef<SQuilloryModel> model(
        new SQuilloryModel(SQuilloryModel::BlankPanelType(), DefaultFontName(), type, cardType));
    if (const SVexResourceModelData* entry = LayoutReference::Find(entries, reference)) {
        // An entry was found, so both the name and the file are present: Find needs the name, and
        // the list is filled only from a file.
        ReadLayout(*model, *entry, entries.order, reference.name->c_str());
        if (IsCalendarFile(*reference.file)) {
            model->AdjustYear();
            // The expansion is tried first. When it reports false, a calendar module still found
            // in the panel's site list also counts as expanded.
            const bool expanded = model->ExpandCalendarModule() || HoldsLaidOutCalendar(*model);
            if (calendarExpanded != nullptr) *calendarExpanded = expanded;
        }
        SetPreviewBackground(*model, *entry, entries.order);
    }
    return model;
}
