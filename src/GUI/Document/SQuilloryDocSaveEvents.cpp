// The one save operation, chosen by file type (the project, a layout, stationery, a picture),
// and the save event that carries it: sent to the program itself, for recording only or to be
// carried out, and handled for the document.

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"

namespace {

// Carries a save from request to write. SendAESaveAsProperties packs the file, its type and
// optional properties into an event addressed to this same program; HandleAESave unpacks them and
// hands them to DoAESaveProperties, which picks the writer by file type. The type '****' stands
// for no particular type at both ends: the sender leaves the parameter out and the handler falls
// back to it. Errors travel as thrown exceptions.
constexpr OSType kAnyType = FourCC("****");
constexpr OSType kCalendarType = FourCC("BMCL");
constexpr OSType kLayoutType = FourCC("LAYC");
constexpr OSType kLayoutSetType = FourCC("LAYS");
constexpr OSType kJPEGType = FourCC("JPEG");
constexpr OSType kPICTType = FourCC("PICT");

constexpr AEKeyword keyFile = FourCC("kfil");
constexpr AEKeyword keyFileType = FourCC("fltp");
constexpr AEKeyword keyProperties = FourCC("prdt");
constexpr AEKeyword keyLayoutMonth = FourCC("laym");
constexpr AEKeyword keyLayoutYear = FourCC("layy");
constexpr AEKeyword keyLayoutProjectType = FourCC("Pexp");

// Throws paramErr when there is no registry, so callers can use the reference without a test of
// their own.
SFileRegistry& Registry() {
    SFileRegistry* registry = SFileRegistry::Registry();
    if (registry == nullptr) LException::Throw(paramErr);
    return *registry;
}

// Empty means all three fields are zero, as in a zero-initialized FSSpec; byte 0 of the name is
// its length.
bool IsEmpty(const FSSpec& file) {
    return file.vRefNum == 0 && file.parID == 0 && file.name[0] == 0;
}

void ThrowIfReadOnly(const FSSpec& file) {
    if (MFileSpec::IsReadOnly(&file)) LException::Throw(opWrErr);
}

} // namespace

// An empty file is filled in with the document's own, so the caller's FSSpec may change; a
// document without a file throws notAFileErr. The order of the tests matters: the document's own
// file type is matched as a project before the layout branches can see it.
void SQuilloryDoc::DoAESaveProperties(FSSpec& file, OSType fileType, const AERecord* properties) {
    if (IsEmpty(file)) {
        if (!IsSpecified() || !GetFileSpecifier(file)) LException::Throw(notAFileErr);
    }
    ThrowIfReadOnly(file);
    const SModelType* ownType = mPane->Model()->GetDocType();
    // The document's own file type saves the project as 'BMCL' does, not a layout of it.
    if (fileType == kAnyType || fileType == kCalendarType || fileType == GetFileType()) {
        // The document takes the file as its own only after the write, so an exception from the
        // write leaves it with its former file and name. The layout, picture and stationery
        // branches skip this step.
        DoSaveInSpec(file);
        SetFileSpecifier(&file);
        NameExistingDoc();
    } else if (fileType == kLayoutType || fileType == kLayoutSetType) {
        SaveLayout(file, fileType, properties);
    } else if (fileType == kJPEGType) {
        SaveJPEG(file, properties);
    } else if (fileType == kPICTType) {
        SavePICT(file, properties);
    } else if (ownType != nullptr && fileType == ownType->GetStationeryType()) {
        SaveStationery(file, fileType);
    } else {
        // The file type of another project type writes a layout of that type; any other type
        // writes nothing.
        const SModelType* type = Registry().DocTypeFromOSType(fileType);
        // The lookup alone is not enough: a type whose own file type differs from the one asked
        // for is turned down too, and the call returns without an error.
        if (type == nullptr || type->GetFileType() != fileType) return;
        ThrowIfReadOnly(file);
        Registry().PutLayout(MFileSpec(file), *mPane->Model(), fileType, type);
    }
}

// The month and year are set through static calls, not on this document's model, and must be set
// before PutLayout runs. Null properties or missing keys leave them untouched and the project type
// null.
void SQuilloryDoc::SaveLayout(const FSSpec& file, OSType fileType, const AERecord* properties) {
    ThrowIfReadOnly(file);
    const SModelType* projectType = nullptr;
    if (properties != nullptr) {
        const MAERecord record(*properties);
        if (record.HasKey(keyLayoutMonth)) {
            StAEDescriptor item;
            // The wildcard fetches the item in whatever type it was stored; the extraction below
            // turns it into a Month.
            record.GetKeyDesc(item, typeWildCard, keyLayoutMonth);
            SQuilloryModel::Month month{};
            item.Get() >> month;
            SQuilloryModel::SetNewMonth(month);
        }
        if (record.HasKey(keyLayoutYear)) {
            SInt32 year = 0;
            DescType type;
            SInt32 size;
            record.GetKeyPtr(type, size, &year, sizeof year, typeSInt32, keyLayoutYear);
            // Calendars know the years they can lay out.
            if (year < SQuilloryModel::kFirstCalendarYear ||
                year > SQuilloryModel::kLastCalendarYear)
                LException::Throw(errAECoercionFail);
            // Narrowed only after the range check on the full 32 bits: unchecked, 67536 would
            // become 2000.
            SQuilloryModel::SetNewYear(UInt16(year));
        }
        if (record.HasKey(keyLayoutProjectType)) {
            OSType named = 0;
            DescType type;
            SInt32 size;
            record.GetKeyPtr(type, size, &named, sizeof named, typeEnumerated,
                             keyLayoutProjectType);
            projectType = Registry().DocTypeFromOSType(named);
        }
    }
    Registry().PutLayout(MFileSpec(file), *mPane->Model(), fileType, projectType);
}

// The document is written first because the Finder info is then read from that file and written
// back. Only the type and one flag change; the other Finder flags keep their values.
void SQuilloryDoc::SaveStationery(const FSSpec& file, OSType stationeryType) {
    const MFileSpec spec(file);
    Registry().PutDocument(spec, *mPane->Model());
    FInfo info;
    spec.GetFinderInfo(info);
    info.fdFlags |= kIsStationery;
    info.fdType = stationeryType;
    spec.SetFinderInfo(info);
}

void SQuilloryDoc::DoAESave(FSSpec& file, OSType fileType) {
    DoAESaveProperties(file, fileType, nullptr);
}

// With execute false the event goes out with kAEDontExecute, so it can be recorded but no save is
// carried out. No reply is asked for in either case, so the reply descriptor is not read.
void SQuilloryDoc::SendAESaveAsProperties(const FSSpec& file, OSType fileType,
                                          const AERecord* properties, bool execute) {
    const ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply, specifier;
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent(kAECoreSuite, kAESave, &target,
                                                kAutoGenerateReturnID, kAnyTransactionID, &event));
    MakeSpecifier(specifier);
    LException::ThrowIfOSErr(AEPutParamDesc(&event, keyDirectObject, &specifier));
    LException::ThrowIfOSErr(AEPutParamPtr(&event, keyFile, typeFSS, &file, sizeof file));
    // Shifting gives the same text on any byte order: 'JPEG', 0x4A504547, becomes J, P, E, G. The
    // handler asks for it back as typeType.
    if (fileType != kAnyType) {
        // As text, the type's four characters in their order.
        const char text[4] = {char(fileType >> 24), char(fileType >> 16), char(fileType >> 8),
                              char(fileType)};
        LException::ThrowIfOSErr(AEPutParamPtr(&event, keyFileType, typeChar, text, sizeof text));
    }
    if (properties != nullptr)
        LException::ThrowIfOSErr(AEPutParamDesc(&event, keyProperties, properties));
    const AESendMode mode = execute ? kAENoReply : kAENoReply | kAEDontExecute;
    LException::ThrowIfOSErr(
        AESend(&event, &reply, mode, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));
}

void SQuilloryDoc::SendAESaveAs(const FSSpec& file, OSType fileType, bool execute) {
    SendAESaveAsProperties(file, fileType, nullptr, execute);
}

// A file in the event leads to a save by type, with the properties if there are any. Without one,
// the type and properties play no part: a document that has a file is saved in place, any other
// asks for a file.
void SQuilloryDoc::HandleAESave(const AppleEvent& event) {
    FSSpec file = {};
    DescType type;
    Size size = 0;
    const bool hasFile =
        AEGetParamPtr(&event, keyFile, typeFSS, &type, &file, sizeof file, &size) == noErr;
    OSType fileType = kAnyType;
    // Set again on failure, so a missing or unconvertible type counts as '****' and the file is
    // saved as a project.
    if (AEGetParamPtr(&event, keyFileType, typeType, &type, &fileType, sizeof fileType, &size) !=
        noErr)
        fileType = kAnyType;
    StAEDescriptor properties;
    const bool hasProperties =
        AEGetParamDesc(&event, keyProperties, typeAERecord, &properties) == noErr;
    if (hasFile) {
        DoAESaveProperties(file, fileType, hasProperties ? &properties.Get() : nullptr);
    } else if (IsSpecified()) {
        DoSave();
    } else {
        // The event comes from within the program, whose user is already at it.
        FSSpec chosen = {};
        AskSaveAs(chosen, false);
    }
}
