/*
 * Turns a model into a stream in memory, wraps the stream in one container entry and only then
 * writes to disk, so a formatter that throws has touched no file. PutDocument and PutLayout meet
 * in SaveEntriesThroughTemporary, which writes a temporary file and puts it in the target's place.
 * ParseDocument goes the other way, from container to first entry to the type's parser, carrying
 * the container's byte order along. The choice of formatter or parser is passed on to
 * ProjectStreams.
 */
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/FileRegistry/EntryThumbnails.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/Serialization/ProjectStreams.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Serialization/UniqueFiles.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Toolbox/HostFields.h"
#include "Toolbox/MFile.h"
#include "Toolbox/MFileOutputStream.h"
#include "Toolbox/MP2CStr.h"
#include "Toolbox/MSpecialFolder.h"

#include "Platform/Files/Folders.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

SFileRegistry* SFileRegistry::sRegistry = nullptr;

namespace {

constexpr const char* kLogSource = "GUI/File Commands/SFileRegistry";
constexpr SInt32 kPageSize = 4096;
constexpr SInt32 kForkCopyBuffer = 4096;
constexpr OSType kLayoutCreator = FourCC("HVBM");
// Thrown as a bare UInt16, so a handler for LException does not catch it; the catch-all in
// SaveEntriesThroughTemporary does.
constexpr UInt16 kMalformed = UInt16(SVexResParser::kMalformed);

// A name as an entry stores it: at most 63 characters.
HARef<char> EntryName(const char* text, std::size_t length) {
    length = std::min<std::size_t>(length, SVexResParser::kMaxNameLength);
    // One byte more than the text is needed for the terminator: a 70-character name is cut to 63
    // and takes 64 bytes.
    char* name = new char[length + 1];
    std::memcpy(name, text, length);
    name[length] = '\0';
    return HARef<char>(name);
}

// The file's name without its length byte, as the entry stores it.
HARef<char> EntryName(const MFileSpec& file) {
    // The count in the first byte is passed along because a Pascal string has no terminator to
    // search for.
    return EntryName(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
}

std::string ExtensionOf(const MFileSpec& file) {
    // The buffer ends with this call, so the extension is returned as a string of its own. A file
    // without one gives an empty string, which makes PutDocument fall back on the model's type.
    char buffer[64];
    const char* extension = file.Extension(buffer);
    return extension == nullptr ? std::string() : std::string(extension);
}

// The stream's bytes in a block of exactly their length.
HORef<SHGlobal> BlockOf(const std::string& bytes) {
    SNewHGlobal* block = new SNewHGlobal(0, SInt32(bytes.size()));
    // Held from the start, so that the throw below does not leak the block.
    HORef<SHGlobal> held(block);
    // An empty stream is a valid case: the handle is then neither tested nor filled.
    if (!bytes.empty()) {
        Handle handle = *block;
        if (handle == nullptr) LException::Throw(memFullErr);
        std::memcpy(*handle, bytes.data(), bytes.size());
    }
    return held;
}

// Builds the one entry that a saved file holds. The bytes are copied into a block, so the caller's
// string may go afterwards, and a long name is cut by EntryName.
HORef<SVexResourceModelData> EntryOf(UInt16 type, UInt16 mask, const char* name,
                                     const std::string& bytes) {
    HORef<SVexResourceModelData> entry(new SVexResourceModelData);
    entry->SetType(type);
    entry->SetCategory(SFileRegistry::kEntryCategory);
    entry->SetMask(mask);
    entry->SetName(EntryName(name, std::strlen(name)));
    entry->SetData(BlockOf(bytes));
    return entry;
}

// Writes the entries into the temporary file through the files layer, and makes their bytes
// reach the disk before the file takes the target's place.
void WriteTemporary(const MFileSpec& temporary,
                    const std::vector<HORef<SVexResourceModelData>>& entries) {
    std::unique_ptr<MFileOutputStream> out;
    try {
        out = std::make_unique<MFileOutputStream>(temporary);
    } catch (const LException&) {
        // A temporary file that cannot be opened is reported as a full disk, whatever code the
        // stream raised.
        LException::Throw(dskFulErr);
    }
    SVexResFormatter formatter(*out);
    const SInt32 result = formatter.Format(entries);
    // Kept apart from the file system's errors: this answer leaves as a UInt16, the others as an
    // LException.
    if (result == SVexResFormatter::kCannotHold) throw kMalformed;
    // A write the file system refused is reported as it answered; a stream that failed
    // without its answer as a full disk.
    if (result != 0) LException::Throw(out->Error() != noErr ? out->Error() : OSErr(dskFulErr));
    // Closed here and not left to the destructor, so that an error on closing still stops the save
    // before the target is replaced.
    out->Close();
}

// Puts the temporary file's contents under the target's name; for a project the target's
// resource fork (what the document keeps beside the stream) is carried over first.
void ReplaceTarget(MFileSpec& temporary, const MFileSpec& target, bool copyResourceFork) {
    if (target.Exists()) {
        if (copyResourceFork) {
            // The inner block ends the source's life before the two files are exchanged.
            MFile source(target, fsRdPerm, true);
            source.Copy(temporary, true, kForkCopyBuffer);
        }
        // The specifications follow their contents: afterwards the old contents are where the
        // temporary file was, under the name `replaced` now holds.
        MFileSpec replaced(target);
        temporary.Exchange(replaced);
        replaced.Delete();
    } else {
        // With no old file to exchange with, the file enters the target's folder under its
        // temporary name and takes the final name last.
        temporary.Move(target.Directory());
        temporary.Rename(target.Name());
    }
}

void SaveThroughTemporary(const MFileSpec& target, OSType fileType, OSType creator,
                          const HORef<SVexResourceModelData>& entry, bool copyResourceFork) {
    SaveEntriesThroughTemporary(target, fileType, creator, {entry}, copyResourceFork);
}

// Makes a file of a new name in the folder, exclusively. Null, with the File Manager's result
// in err, when none is made.
HORef<MFileSpec> CreateUnique(const MFileSpec& target, SInt16 volume, SInt32 folder,
                              OSType fileType, OSType creator, OSErr& err) {
    // The exception becomes a result code so that MakeTempSpec can go on to a second folder.
    try {
        std::unique_ptr<MFileSpec> made =
            CreateUniqueFile(target, volume, folder, fileType, creator);
        err = noErr;
        // Ownership passes from the unique pointer to the counted reference.
        return HORef<MFileSpec>(made.release());
    } catch (const LException& failure) {
        err = OSErr(failure.GetErrorCode());
        return HORef<MFileSpec>(nullptr);
    }
}

// A calendar project is brought up to its year before its first panel is pictured; the stream
// already written keeps what the model held.
void RefreshCalendar(SQuilloryModel& model) {
    model.AdjustYear();
    model.ExpandCalendarModule();
}

// Prefers the font registry's default; without a registry, or when it names no font, the model's
// current font serves. The kind it reports is not used.
const char* DefaultFontName(const SQuilloryModel& model) {
    if (SFontRegistry* fonts = SFontRegistry::Registry()) {
        UInt16 kind = 0;
        if (const char* name = fonts->GetDefaultFontName(kind)) return name;
    }
    return model.GetCurrentFont();
}

} // namespace

SFileRegistry::SFileRegistry(SInt16 /*resourceID*/) {
    sRegistry = this;
}

SFileRegistry::~SFileRegistry() {
    // If another registry has been made since, it holds the registration, and destroying this one
    // must leave it in place.
    if (sRegistry == this) sRegistry = nullptr;
}

OSType SFileRegistry::OSTypeFromDocType(const SModelType* type) const {
    return type->GetFileType();
}

const SModelType* SFileRegistry::DocTypeFromOSType(OSType fileType) const {
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    return registry == nullptr ? nullptr : registry->GetModelType(fileType);
}

// This and the three makers below dereference the type, so a null one must be settled before the
// call, as PutDocument and PutLayout do.
HORef<SDocFormatter> SFileRegistry::MakeDocFormatter(const SModelType* type, std::ostream& out,
                                                     const char* name) const {
    return ProjectStreams::MakeDocFormatter(*type, out, name);
}

HORef<SDocParser> SFileRegistry::MakeDocParser(const SModelType* type, std::istream& in) const {
    return ProjectStreams::MakeDocParser(*type, in);
}

HORef<SDocFormatter> SFileRegistry::MakeLayoutFormatter(const SModelType* type, std::ostream& out,
                                                        const char* name) const {
    return ProjectStreams::MakeLayoutFormatter(*type, out, name);
}

HORef<SDocParser> SFileRegistry::MakeLayoutParser(const SModelType* type, std::istream& in,
                                                  const char* name) const {
    return ProjectStreams::MakeLayoutParser(*type, in, name);
}

UInt16 SFileRegistry::ParseDocument(SQuilloryModel& model, const MFileSpec& file) {
    UInt16 version = 0;
    ByteOrder order = ByteOrder::LittleEndian;
    // Declared outside the block because the entries are used after the parser and the file are
    // gone. Version and order are copied out for the same reason.
    std::vector<HORef<SVexResourceModelData>> entries;
    {
        SBufferedFile buffered(file, fsRdPerm, kPageSize);
        SVexResParser parser(buffered);
        version = parser.GetHeader().version;
        order = parser.Order();
        // A damaged list is not read as a project, even when its first entry came whole.
        if (parser.Parse(entries, true, false) != 0 || entries.empty()) throw kMalformed;
    }
    const HORef<SHGlobal>& data = entries.front()->Data();
    std::string bytes;
    // An entry without data leaves the string empty, and the type's parser then meets an empty
    // stream.
    if (data != nullptr && Handle(*data) != nullptr)
        bytes.assign(*Handle(*data), std::size_t(data->Size()));
    std::istringstream in(bytes);
    // Must come before parsing: the numbers in the entry's data follow the byte order of the
    // container they came from.
    SetStreamByteOrder(in, order);
    HORef<SDocParser> parser = MakeDocParser(model.GetDocType(), in);
    parser->Parse(model);
    // Only a layout stream of the "psn" type is brought up to its year on opening; a project
    // stream keeps what it was saved with.
    const char* extension = model.GetDocType()->GetFileExtension();
    if (parser->IsLayout() && extension != nullptr && std::strcmp(extension, "psn") == 0)
        RefreshCalendar(model);
    return version;
}

void SFileRegistry::PutDocument(const MFileSpec& file, SQuilloryModel& model) {
    const HARef<char> name = EntryName(file);
    const std::string extension = ExtensionOf(file);
    // The extension wins over the model's own type, so saving under another type's extension
    // writes that type's stream.
    const SModelType* type = nullptr;
    if (SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry())
        if (!extension.empty()) type = registry->GetDocTypefromExtension(extension.c_str());
    if (type == nullptr) type = model.GetDocType();
    // Reached when neither the extension nor the model gives a type; nothing has been written by
    // then.
    if (type == nullptr) {
        CReportError::ReportError(kLogSource, 327);
        LException::Throw(kNoProjectType);
    }

    const HORef<SVexResourceModelData> entry =
        MakeDocumentEntry(model, type, static_cast<const char*>(name), extension == "psn");
    // A project keeps the resource fork of the file it replaces, while PutLayout passes false and
    // lets it go.
    SaveThroughTemporary(file, OSTypeFromDocType(type), MFileSpec::sDefaultCreator, entry, true);
}

HORef<SVexResourceModelData> SFileRegistry::MakeDocumentEntry(SQuilloryModel& model,
                                                              const SModelType* type,
                                                              const char* name,
                                                              bool refreshCalendar) const {
    std::ostringstream out;
    // The formatter is a temporary that ends with this statement, before the stream's text is
    // taken below.
    MakeDocFormatter(type, out, name)->Format(model);
    HORef<SVexResourceModelData> entry =
        EntryOf(kProjectEntryType, model.GetDocType()->GetMask(), name, out.str());
    // This changes the caller's model, not a copy, so the model stays refreshed after the save.
    if (refreshCalendar) RefreshCalendar(model);
    StoreThumbnails(*entry, model);
    return entry;
}

void SFileRegistry::PutLayout(const MFileSpec& file, SQuilloryModel& model, OSType fileType,
                              const SModelType* type) {
    if (type == nullptr) type = model.GetDocType();
    const HARef<char> name = EntryName(file);

    std::ostringstream out;
    MakeLayoutFormatter(type, out, static_cast<const char*>(name))->Format(model);
    const std::string bytes = out.str();
    // A model with one face or none is stored as type 4, one with two or more as type 8.
    HORef<SVexResourceModelData> entry =
        EntryOf(model.FaceCount() <= 1 ? kOneFaceLayoutType : kLayoutEntryType, type->GetMask(),
                static_cast<const char*>(name), bytes);

    // A layout that does not read back is not saved.
    {
        // The scratch model serves only as a place to parse into and is then dropped. A parser
        // that throws ends the save here, before a temporary file exists.
        SQuilloryModel scratch(SQuilloryModel::BlankPanelType(), DefaultFontName(model), type,
                               model.GetCardType());
        std::istringstream in(bytes);
        MakeLayoutParser(type, in, static_cast<const char*>(name))->Parse(scratch);
    }
    StoreThumbnails(*entry, model);

    // Two bytes hold the picture id, low byte first: 300, which is 0x012C, is stored as 2C 01.
    Handle preview = NewHandle(2);
    if (preview == nullptr) LException::Throw(memFullErr);
    // In the container's own order, little-endian.
    const UInt16 pictureID = UInt16(model.GetPPRID());
    (*preview)[0] = char(pictureID & 0xFF);
    (*preview)[1] = char(pictureID >> 8);
    // The handle is left with the entry; nothing in this method disposes of it.
    entry->SetTaggedData(kPreviewBackgroundTag, kPreviewBackgroundID, preview);

    SaveThroughTemporary(file, fileType, kLayoutCreator, entry, false);

    // Done after the save has succeeded: the type's categories in both collections drop their
    // loaded children, so a list from before the save is not kept. A missing collection or
    // category is passed over.
    for (SLayoutCollection::COLLECTION_ID id :
         {SLayoutCollection::kLayouts, SLayoutCollection::kBlanks})
        if (SLayoutCollection* collection = SLayoutCollection::TheLayoutCollection(id))
            if (SCollectionCategory* category = collection->GetDocTypeCategory(type))
                category->UnloadSubNodes();
}

void SaveEntriesThroughTemporary(const MFileSpec& target, OSType fileType, OSType creator,
                                 const std::vector<HORef<SVexResourceModelData>>& entries,
                                 bool keepResourceFork) {
    // Made outside the try block, because when this throws there is no temporary file to delete.
    HORef<MFileSpec> temporary = MakeTempSpec(target, fileType, creator);
    try {
        WriteTemporary(*temporary, entries);
        ReplaceTarget(*temporary, target, keepResourceFork);
    } catch (...) {
        // Reached by an LException and by the UInt16 alike; the rethrow passes the original on
        // unchanged.
        temporary->Delete();
        throw;
    }
}

HORef<MFileSpec> MakeTempSpec(const MFileSpec& target, OSType fileType, OSType creator) {
    OSErr err = noErr;
    try {
        // The folder is looked up on the target's own volume because files can be exchanged or
        // moved only within one volume.
        MSpecialFolder folder(kTemporaryFolderType, target.Volume(), true);
        HORef<MFileSpec> made =
            CreateUnique(target, folder.Volume(), folder.Directory(), fileType, creator, err);
        // When creation failed, err is set and control falls through to the second attempt.
        if (err == noErr) return made;
    } catch (const LException&) {
        // No temporary items folder: the file goes beside the target.
    }
    HORef<MFileSpec> made =
        CreateUnique(target, target.Volume(), target.Directory(), fileType, creator, err);
    // The error thrown is that of the attempt beside the target; the first attempt's has been
    // overwritten.
    LException::ThrowIfOSErr(err);
    return made;
}
