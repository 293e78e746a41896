// The application's documents: opening and printing the files handed to it (the open- and
// print-documents events, the files named at launch, Open), and new projects made by the
// make-new-document event.

#include "GUI/Application/SBrindlemarkApp.h"

#include "GUI/Application/ErrorReporter/ErrorTable.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Serialization/VexResDocument/ExtractInsertLocation.h"
#include "GUI/Serialization/VexResDocument/SVexResDocument.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Toolbox/MAEDescOperators.h"
#include "Toolbox/MFileSpec.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/AEFileSpecs.h"
#include "Platform/Framework/Application/LSingleDoc.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

#include <cstring>
#include <vector>

namespace {

constexpr const char* kLogSource = "GUI/Application/SBrindlemarkAppDocuments";
// The error texts of the error alert, by code, for failures the open alert has no reason of
// its own for.
constexpr ResType kErrorTableType = FourCC("ERR#");
constexpr ResIDT kErrorTableID = 1060;
constexpr long kUnexpectedError = -1;
// What the parser of a container raises for a file it cannot read.
constexpr UInt16 kUnreadableFile = 512;

// The properties record of the event into out; false when it has none (a null descriptor has
// none). Other failures are thrown.
bool GetProperties(const AEDesc& event, StAEDescriptor& out) {
    if (event.descriptorType == typeNull) return false;
    const OSErr err = AEGetParamDesc(&event, SBrindlemarkApp::keyAEProperties, typeAERecord, &out);
    if (err == errAEDescNotFound) return false;
    LException::ThrowIfOSErr(err);
    return true;
}

// Whether the event's properties make the document visible: true unless a 'pvis' says false.
bool VisibleFrom(const AEDesc& event) {
    StAEDescriptor properties;
    bool visible = true;
    if (!GetProperties(event, properties)) return visible;
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&properties.Get(), &count));
    for (SInt32 index = 1; index <= count; ++index) {
        StAEDescriptor item;
        AEKeyword keyword = 0;
        LException::ThrowIfOSErr(
            AEGetNthDesc(&properties.Get(), index, typeWildCard, &keyword, &item));
        if (keyword != SBrindlemarkApp::pVisible) continue;
        Boolean value = true;
        item.Get() >> value;
        visible = value != 0;
    }
    return visible;
}

// The project type of the file: by its Mac file type, replaced by its extension's when the
// name has one (even when that names none).
const SModelType* ProjectTypeOf(const MFileSpec& file, OSType fileType) {
    const SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    if (registry == nullptr) return nullptr;
    const SModelType* type = registry->GetModelType(fileType);
    char buffer[64];
    if (const char* extension = file.Extension(buffer))
        type = registry->GetDocTypefromExtension(extension);
    return type;
}

// The project file read into a model of the type, whose graphics from discs are then copied
// into the program's own collection; the model is let go. A file that does not read is left
// to the document, which reports its failure.
void PreloadFile(LCommander* application, const MFileSpec& file, const SModelType* type,
                 const MFileSpec& dataFolder) {
    SFileRegistry* files = SFileRegistry::Registry();
    if (files == nullptr) return;
    const SFontRegistry* fonts = SFontRegistry::Registry();
    UInt16 kind = 0;
    const char* font = fonts == nullptr ? nullptr : fonts->GetDefaultFontName(kind);
    HORef<SQuilloryModel> model(nullptr);
    try {
        model = new SQuilloryModel(SQuilloryModel::BlankPanelType(), font, type,
                                   SQuilloryModel::NewCardType());
        files->ParseDocument(*model, file);
    } catch (...) {
        return;
    }
    SInsertCollectionDialog::PreloadLayout(model, application, dataFolder);
}

// The card type a fold code stands for; a code that is no fold is refused.
SQuilloryModel::CardType CardTypeOfFold(const AEDesc& item) {
    SQuilloryDoc::AECardFold fold{};
    item >> fold;
    const SQuilloryModel::CardType type = SQuilloryDoc::AECardFold2CardType(fold);
    if (type >= SCardFoldDialog::kCardTypeCount) LException::Throw(errAECoercionFail);
    return type;
}

// What a make-new-document event's properties set: the defaults of new projects as they go,
// and the greeting texts to fill in.
struct NewDocumentProperties {
    bool visible = true;
    StAEDescriptor greetings;
};

// The data folder, which preloading is handed; the given file while there is none.
const MFileSpec& DataFolderOr(const MFileSpec& file) {
    const MFileSpec* folder = SBrindlemarkApp::GetDataFolder();
    return folder != nullptr ? *folder : file;
}

void ReadNewDocumentProperties(const AEDesc& properties, NewDocumentProperties& out) {
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&properties, &count));
    for (SInt32 index = 1; index <= count; ++index) {
        StAEDescriptor item;
        AEKeyword keyword = 0;
        LException::ThrowIfOSErr(AEGetNthDesc(&properties, index, typeWildCard, &keyword, &item));
        switch (keyword) {
        case SBrindlemarkApp::pLayoutMonth: {
            SQuilloryModel::Month month{};
            item.Get() >> month;
            SQuilloryModel::SetNewMonth(month);
            break;
        }
        case SBrindlemarkApp::pLayoutYear: {
            // A year is sent as a long; calendars know the years they can lay out.
            SInt32 year = 0;
            item.Get() >> year;
            if (year < SQuilloryModel::kFirstCalendarYear ||
                year > SQuilloryModel::kLastCalendarYear)
                LException::Throw(errAECoercionFail);
            SQuilloryModel::SetNewYear(UInt16(year));
            break;
        }
        case SBrindlemarkApp::pVisible: {
            Boolean visible = true;
            item.Get() >> visible;
            out.visible = visible != 0;
            break;
        }
        case SBrindlemarkApp::pLayoutFold:
            SQuilloryModel::SetNewCardType(CardTypeOfFold(item));
            break;
        case SBrindlemarkApp::pGreetingTexts:
            out.greetings.Clear();
            LException::ThrowIfOSErr(AEDuplicateDesc(&item.Get(), &out.greetings));
            break;
        default:
            break;
        }
    }
}

// A fold the model's first panel does not allow gives way to the lowest one it allows; with
// none allowed the model keeps its card type, the only one it can have.
void KeepToLegalFold(SQuilloryModel& model) {
    unsigned char legal[SCardFoldDialog::kCardTypeCount] = {};
    const SQuilloryModel::CardType lowest = SCardFoldDialog::GetLegalFolds(
        legal, &model, SBrindlemarkApp::kCardSizesID, SCardFoldDialog::kCardSizesType);
    const SQuilloryModel::CardType chosen = model.GetCardType();
    const bool allowed = chosen < SCardFoldDialog::kCardTypeCount && legal[chosen] != 0;
    if (!allowed && lowest != SCardFoldDialog::kNoCardType) model.SetCardType(lowest);
}

// The panel's text sites in drawing order that may take a greeting: members of groups are
// passed over with their group.
std::vector<HORef<SSite>> GreetingSites(const HORef<SPanel>& panel) {
    std::vector<HORef<SSite>> sites;
    if (panel == nullptr) return sites;
    UInt16 skip = 0;
    for (const HORef<SSite>& site : *panel) {
        if (skip > 0) {
            --skip;
            continue;
        }
        if (site->SiteType() == kGroupSite) skip = site->GroupCount();
        if (site->SiteType() == kTextSite) sites.push_back(site);
    }
    return sites;
}

// The greeting texts of the list into the model's text sites: a type of greeting panels takes
// the first text into the front's first text site and the next into the inside right's; any
// other type fills the front's text sites one text each.
void FillGreetings(SQuilloryModel& model, const AEDesc& list) {
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&list, &count));
    SInt32 next = 1;
    const auto stuff = [&](HORef<SSite> site) {
        StAEDescriptor text;
        AEKeyword keyword = 0;
        LException::ThrowIfOSErr(AEGetNthDesc(&list, next++, typeWildCard, &keyword, &text));
        SBrindlemarkApp::StuffSentimentIntoSite(text, site);
    };
    if (model.GetDocType() != nullptr && model.GetDocType()->HasSentiments()) {
        for (UInt32 face : {SQuilloryModel::kFront, SQuilloryModel::kInsideRight}) {
            if (next > count) break;
            if (!model.HasFace(face)) continue;
            const std::vector<HORef<SSite>> sites = GreetingSites(model.GetPanel(face));
            if (!sites.empty()) stuff(sites.front());
        }
        return;
    }
    for (const HORef<SSite>& site : GreetingSites(model.GetPanel(SQuilloryModel::kFront))) {
        if (next > count) break;
        stuff(site);
    }
}

// Why a file did not open, for the open alert: a reason of the alert's own, or the error text
// of the failure's code. Called while the failure is handled.
void ReasonOfFailure(Str255 reason, long& code) {
    SInt16 own = 0;
    code = kUnexpectedError;
    try {
        throw;
    } catch (const LException& e) {
        code = e.GetErrorCode();
        if (code == err_NilPointer) own = SBrindlemarkApp::kReasonUnknownKind;
    } catch (long number) {
        code = number;
    } catch (UInt16 number) {
        code = number;
        if (number == kUnreadableFile) own = SBrindlemarkApp::kReasonDamaged;
    } catch (int number) {
        code = number;
    } catch (...) {
    }
    reason[0] = 0;
    if (own != 0) GetIndString(reason, SBrindlemarkApp::ALRT_CannotOpen, own);
    if (reason[0] != 0) return;
    Handle table = GetResource(kErrorTableType, kErrorTableID);
    if (table != nullptr && *table != nullptr)
        ErrorTable::TextOfCode(reinterpret_cast<const UInt8*>(*table),
                               std::size_t(GetHandleSize(table)), code, reason);
    if (reason[0] == 0) NumToString(code, reason);
}

} // namespace

LDocument* SBrindlemarkApp::OpenFileDocument(FSSpec* file, const AEDesc& event) {
    LException::ThrowIfNil(file);
    for (ArrayIndexT i = 1; i <= ArrayIndexT(LDocument::GetDocumentList().GetCount()); ++i) {
        LDocument* open = LDocument::GetDocumentList()[i];
        if (!open->UsesFileSpec(*file)) continue;
        if (auto* single = dynamic_cast<LSingleDoc*>(open))
            if (LWindow* window = single->GetWindow()) window->Select();
        return open;
    }

    const bool visible = VisibleFrom(event);
    const MFileSpec spec(*file);
    FInfo info{};
    spec.GetFinderInfo(info);
    const bool stationery = (info.fdFlags & kIsStationery) != 0;

    char buffer[64];
    const char* extension = spec.Extension(buffer);
    if (SVexResDocument::IsContainerType(info.fdType) ||
        (extension != nullptr && std::strcmp(extension, SVexResDocument::kContainerExtension) == 0))
        return new SVexResDocument(this, file, visible);
    const SModelType* type = ProjectTypeOf(spec, info.fdType);
    if (type == nullptr) LException::Throw(err_NilPointer);

    // The window is made for the file's type, which becomes the type of new projects; a file
    // that does not open leaves the type as it was. A project to be shown has its graphics
    // from discs copied into the program's own collection first.
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    const SModelType* before = registry->GetDefaultType();
    registry->SetDefaultType(type);
    if (visible) PreloadFile(this, spec, type, DataFolderOr(mAppFile));
    SQuilloryDoc* document = nullptr;
    try {
        document = new SQuilloryDoc(this, *file, stationery, visible);
    } catch (...) {
        registry->SetDefaultType(before);
        throw;
    }
    if (visible) SSavedRecentDocMenu::SaveFile(*file);
    return document;
}

LDocument* SBrindlemarkApp::OpenDocumentAE(FSSpec* file, const AEDesc& event) {
    return OpenFileDocument(file, event);
}

void SBrindlemarkApp::OpenDocument(FSSpec* file) {
    const AEDesc none{typeNull, nullptr};
    OpenDocumentAE(file, none);
}

LDocument* SBrindlemarkApp::PrintDocumentAE(FSSpec* file, const AEDesc& event) {
    LDocument* document = OpenFileDocument(file, event);
    if (document == nullptr) return document;
    // The file did open: a job that fails is a print failure, shown as the print job shows
    // its own, and the document stays open.
    try {
        document->DoPrint();
    } catch (...) {
        Str255 reason;
        long code = 0;
        ReasonOfFailure(reason, code);
        CReportError::ReportError(kLogSource, __LINE__, UInt32(code));
        SPrintout::ShowPrintFailure(SInt32(code));
    }
    return document;
}

void SBrindlemarkApp::PrintDocument(FSSpec* file) {
    const AEDesc none{typeNull, nullptr};
    PrintDocumentAE(file, none);
}

void SBrindlemarkApp::DoAEOpenOrPrintDoc(const AppleEvent& event, AppleEvent&, SInt32 eventNumber) {
    StAEDescriptor list;
    LException::ThrowIfOSErr(AEGetParamDesc(&event, keyDirectObject, typeAEList, &list));
    OpenOrPrintDocListAE(list, eventNumber, event);
}

void SBrindlemarkApp::OpenOrPrintDocListAE(const AEDesc& list, SInt32 eventNumber,
                                           const AEDesc& event) {
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&list, &count));
    for (SInt32 index = 1; index <= count; ++index) {
        FSSpec file = NthFileSpecOfList(list, index);
        OpenOneDocument(file, &event, eventNumber != ae_OpenDoc);
    }
}

void SBrindlemarkApp::OpenOneDocument(FSSpec& file, const AEDesc* event, bool print) {
    try {
        if (event == nullptr)
            OpenDocument(&file);
        else if (print)
            PrintDocumentAE(&file, *event);
        else
            OpenDocumentAE(&file, *event);
    } catch (...) {
        Str255 reason;
        long code = 0;
        ReasonOfFailure(reason, code);
        CReportError::ReportError(kLogSource, __LINE__, UInt32(code));
        StDesktopDeactivator deactivated;
        ParamText(file.name, reason, nullptr, nullptr);
        StopAlert(ALRT_CannotOpen, nullptr);
    }
}

void SBrindlemarkApp::DoAEOpenOrPrintDoc(const std::vector<FSSpec>& files, bool print) {
    if (!print) {
        // As the open-documents event opens them, without properties.
        for (FSSpec file : files)
            OpenOneDocument(file, nullptr, false);
        return;
    }
    // Printing goes as the print-documents event the program sends itself, so that it is
    // handled (and can be recorded) as every print request is.
    ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply, list;
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent(kCoreEventClass, kAEPrintDocuments, &target,
                                                kAutoGenerateReturnID, kAnyTransactionID, &event));
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &list));
    for (const FSSpec& file : files)
        LException::ThrowIfOSErr(AEPutPtr(&list, 0, typeFSS, &file, sizeof file));
    LException::ThrowIfOSErr(AEPutParamDesc(&event, keyDirectObject, &list));
    // The files' own failures were shown; one of the event itself is logged, and the program
    // goes on.
    const OSErr sent = AESend(&event, &reply, kAENoReply | kAECanInteract, kAENormalPriority,
                              kAEDefaultTimeout, nullptr, nullptr);
    if (sent != noErr) CReportError::ReportError(kLogSource, __LINE__, UInt32(SInt32(sent)));
}

LModelObject* SBrindlemarkApp::MakeNewDocumentAE(const AEDesc& event) {
    NewDocumentProperties made;
    StAEDescriptor properties;
    const bool hasProperties = GetProperties(event, properties);
    if (hasProperties) ReadNewDocumentProperties(properties, made);

    bool calendar = false;
    const AEDesc none{typeNull, nullptr};
    HORef<SQuilloryModel> model =
        SLayoutCollection::SResolveReference(hasProperties ? properties.Get() : none, &calendar);
    if (model == nullptr) LException::Throw(err_NilPointer);
    KeepToLegalFold(*model);
    if (made.greetings.Type() != typeNull) FillGreetings(*model, made.greetings);
    SInsertCollectionDialog::PreloadLayout(model, this, DataFolderOr(mAppFile));
    return new SQuilloryDoc(this, model, made.visible, calendar);
}

LModelObject* SBrindlemarkApp::MakeNewDocument() {
    const AEDesc none{typeNull, nullptr};
    return MakeNewDocumentAE(none);
}

void SBrindlemarkApp::StuffSentimentIntoSite(const AEDesc& text, HORef<SSite>& site) {
    StAEDescriptor coerced;
    LException::ThrowIfOSErr(AECoerceDesc(&text, typeChar, &coerced));
    const Size length = AEGetDescDataSize(&coerced.Get());
    Handle message = NewHandleClear(length + 1);
    LException::ThrowIfNil(message);
    const OSErr copied = AEGetDescData(&coerced.Get(), *message, length);
    if (copied == noErr) {
        site->SetAllLabels(true);
        site->SetMiscMessage(message);
    }
    DisposeHandle(message);
    LException::ThrowIfOSErr(copied);
}

LModelObject* SBrindlemarkApp::MakeNewContainerDocument(const AppleEvent& event) {
    auto* document = new SVexResDocument(this, nullptr, VisibleFrom(event));
    StAEDescriptor properties;
    if (!GetProperties(event, properties)) return document;
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&properties.Get(), &count));
    for (SInt32 index = 1; index <= count; ++index) {
        StAEDescriptor item, reply;
        AEKeyword keyword = 0;
        LException::ThrowIfOSErr(
            AEGetNthDesc(&properties.Get(), index, typeWildCard, &keyword, &item));
        if (document->AEPropertyExists(keyword)) document->SetAEProperty(keyword, item, reply);
    }
    return document;
}

LModelObject* SBrindlemarkApp::HandleCreateElementEvent(DescType elemClass, DescType insertPosition,
                                                        LModelObject* target,
                                                        const AppleEvent& event,
                                                        AppleEvent& reply) {
    if (elemClass == cProjectDocument) return MakeNewDocumentAE(event);
    if (elemClass == cContainerDocument) return MakeNewContainerDocument(event);
    StAEDescriptor location;
    if (AEGetParamDesc(&event, keyAEInsertHere, typeWildCard, &location) == noErr) {
        DescType position = 0;
        LModelObject* at = nullptr;
        LModelObject* container = ExtractInsertLocation(event, position, at);
        if (container != nullptr && container != this)
            return container->HandleCreateElementEvent(elemClass, position, at, event, reply);
    }
    return LDocApplication::HandleCreateElementEvent(elemClass, insertPosition, target, event,
                                                     reply);
}
