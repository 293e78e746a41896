/*
 * Answers scripting reads of a site's properties and passes events sent to a site object on to
 * installed handlers. WhereItApplies sorts a property code by the kinds of site that have it,
 * AppliesTo tests that against the site at hand, and only then does GetAEProperty read the site
 * and pack the value into a descriptor. AEPropertyExists makes the same two tests without reading
 * a value. Codes outside the table go to LModelObject. The font maker and the event handler makers
 * are static, so one installation serves all site objects.
 */
#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"
#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/SLabelTextTable.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>

namespace {

constexpr DescType kKind = FourCC("Pstp");
constexpr DescType kMessage = FourCC("Pmsg");
constexpr DescType kRecordCount = FourCC("Plbc");
constexpr DescType kByRecords = FourCC("Plbl");
constexpr DescType kCurrentRecord = FourCC("Pacl");
constexpr DescType kCurrentText = FourCC("Pact");
constexpr DescType kFont = FourCC("font");
constexpr DescType kGroupCount = FourCC("Pgr#");
constexpr DescType kReferenceKind = FourCC("Pgrr");
constexpr DescType kGraphicFile = FourCC("Pgrp");
constexpr DescType kGraphicName = FourCC("pnam");
constexpr DescType kInCollection = FourCC("Pgra");

// The bitmap kind has no constant of the site's own.
constexpr UInt16 kBitmapSite = 0x0040;

// None marks a code that is not one of the site's own. It is kept apart from an own code asked of
// the wrong kind of site: the first goes to the framework, the second is refused.
enum class Applies { Every, Text, Group, NotText, None };

// GetAEProperty and AEPropertyExists both rely on this table. A new property needs its code here
// as well as a case in GetAEProperty; a code missing here never reaches that switch.
Applies WhereItApplies(DescType property) {
    switch (property) {
    case kKind:
        return Applies::Every;
    case kMessage:
    case kRecordCount:
    case kByRecords:
    case kCurrentRecord:
    case kCurrentText:
    case kFont:
        return Applies::Text;
    case kGroupCount:
        return Applies::Group;
    case kReferenceKind:
    case kGraphicFile:
    case kGraphicName:
    case kInCollection:
        return Applies::NotText;
    default:
        return Applies::None;
    }
}

bool AppliesTo(Applies where, const SSite& site) {
    switch (where) {
    case Applies::Every:
        return true;
    case Applies::Text:
        return site.SiteType() == kTextSite;
    case Applies::Group:
        return site.SiteType() == kGroupSite;
    case Applies::NotText:
        return site.SiteType() != kTextSite;
    default:
        return false;
    }
}

// Marked noreturn so that functions with a result, such as KindCode, can end in it without
// returning a value.
[[noreturn]] void NoSuchObject() {
    LException::Throw(errAENoSuchObject);
}

// The descriptor gets exactly sizeof(T) bytes, so callers name T to match the descriptor type:
// Put<UInt32> gives typeUInt32 its four bytes whatever integer type the site's getter returns.
template <class T> void Put(DescType type, T value, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(type, &value, sizeof value, &out));
}

void PutText(const char* text, std::size_t length, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(typeChar, text, Size(length), &out));
}

// A NUL-terminated field of the site record, read no further than the room it has.
void PutField(const char* text, std::size_t room, AEDesc& out) {
    // The length stops at the first NUL or at room, whichever comes first: "AB" and a NUL in a
    // room of 32 gives 2, and a field filled to its last byte gives room. A null pointer counts as
    // length 0.
    PutText(text, text != nullptr ? strnlen(text, room) : 0, out);
}

void PutMessage(Handle message, AEDesc& out) {
    // Both the handle and the pointer it holds are tested before either is followed; a site
    // without a message answers an empty text, not an error.
    if (message == nullptr || *message == nullptr) return PutText("", 0, out);
    PutText(*message, MessageTextLength(message), out);
}

UInt32 KindCode(UInt16 kind) {
    switch (kind) {
    case kTextSite:
        return FourCC("Kmsg");
    case kGraphicSite:
        return FourCC("Kgra");
    case kSymbolSite:
        return FourCC("Ksym");
    case kGroupSite:
        return FourCC("Kgrp");
    case kBitmapSite:
        return FourCC("Kbit");
    case kShapeSite:
        return FourCC("Kfil");
    default:
        // A kind without a code is refused, so a script never receives an enumerator it cannot
        // interpret.
        NoSuchObject();
    }
}

UInt32 ReferenceCode(GraphicReferenceType kind) {
    constexpr UInt32 kCodes[] = {FourCC("Kpxr"), FourCC("Kfpr"), FourCC("Kfsr"), FourCC("Kipr")};
    // The reference kind is the index into the table: 2 gives 'Kfsr', while 4 is past the end and
    // is refused. The unsigned cast turns a negative value such as -1 into 65535, so one
    // comparison covers both ends.
    if (UInt16(kind) >= std::size(kCodes)) NoSuchObject();
    return kCodes[UInt16(kind)];
}

} // namespace

SSiteModelObject::PropertyMaker SSiteModelObject::sFontProperty = nullptr;

void SSiteModelObject::InstallFontProperty(PropertyMaker maker) {
    sFontProperty = maker;
}

LModelObject* SSiteModelObject::GetModelProperty(DescType property) const {
    // The maker takes a site object it may change, while this method is const, hence the cast.
    if (property == kFont && sFontProperty != nullptr)
        return sFontProperty(const_cast<SSiteModelObject&>(*this));
    return LModelObject::GetModelProperty(property);
}

namespace {

// The map is made on first use, so a maker can be installed during static initialisation, whatever
// order the source files are initialised in.
std::map<SInt32, SSiteModelObject::EventHandlerMaker>& EventHandlerMakers() {
    static std::map<SInt32, SSiteModelObject::EventHandlerMaker> makers;
    return makers;
}

} // namespace

void SSiteModelObject::InstallEventHandler(SInt32 eventNumber, EventHandlerMaker maker) {
    // Null erases the entry instead of storing it, so an entry that HandleAppleEvent finds has a
    // maker that can be called.
    if (maker == nullptr)
        EventHandlerMakers().erase(eventNumber);
    else
        EventHandlerMakers()[eventNumber] = maker;
}

void SSiteModelObject::HandleAppleEvent(const AppleEvent& event, AppleEvent& reply,
                                        AEDesc& outResult, SInt32 eventNumber) {
    const auto maker = EventHandlerMakers().find(eventNumber);
    if (maker == EventHandlerMakers().end()) {
        LModelObject::HandleAppleEvent(event, reply, outResult, eventNumber);
        return;
    }
    // The unique_ptr owns the new handler and deletes it even when handling the event throws.
    const std::unique_ptr<SAppleEventHandler> handler(maker->second(*this));
    handler->HandleAppleEvent(event, reply, outResult, eventNumber);
}

SSiteModelObject::SSiteModelObject(SPanelModelObject* panel, const HORef<SSite>& site,
                                   DescType kind)
    : LModelObject(panel, kind), mSite(site) {}

bool SSiteModelObject::GetImportantAEProperty(DescType property, AERecord& record) const {
    // Asking first keeps a property the site lacks from throwing in GetAEProperty; the record is
    // left as it was and the answer is false.
    if (!AEPropertyExists(property)) return false;
    const DescType any = typeWildCard;
    StAEDescriptor requested, value;
    LException::ThrowIfOSErr(AECreateDesc(typeType, &any, sizeof any, &requested));
    GetAEProperty(property, requested, value);
    LException::ThrowIfOSErr(AEPutKeyDesc(&record, property, &value));
    return true;
}

// The requested type matters only to the framework's properties. The site's own are returned in
// the type chosen in each case below, without coercion.
void SSiteModelObject::GetAEProperty(DescType property, const AEDesc& requestedType,
                                     AEDesc& outPropertyDesc) const {
    const Applies where = WhereItApplies(property);
    if (where == Applies::None)
        return LModelObject::GetAEProperty(property, requestedType, outPropertyDesc);
    // The null test must come first, since AppliesTo needs a site to look at. An object without a
    // site and a property of another kind of site give the same error.
    if (mSite == nullptr || !AppliesTo(where, *mSite)) NoSuchObject();
    const SSite& site = *mSite;
    switch (property) {
    case kKind:
        return Put<UInt32>(typeEnumerated, KindCode(site.SiteType()), outPropertyDesc);
    case kMessage:
        return PutMessage(site.MiscMessage(), outPropertyDesc);
    case kRecordCount:
        return Put<UInt32>(typeUInt32, site.GetNumRecords(), outPropertyDesc);
    case kByRecords:
        return Put<Boolean>(typeBoolean, site.GetAllLabels() == 0, outPropertyDesc);
    case kCurrentRecord:
        return Put<UInt32>(typeUInt32, site.GetCurrentRecord(), outPropertyDesc);
    case kCurrentText: {
        // OrphanCurrentText hands over a handle that is freed here, after PutMessage has made the
        // descriptor from it, and also if PutMessage throws. A null handle is not freed and reads
        // as an empty text.
        const std::unique_ptr<std::remove_pointer_t<Handle>, void (*)(Handle)> text(
            site.OrphanCurrentText(), [](Handle h) { GlobalFree(h); });
        return PutMessage(text.get(), outPropertyDesc);
    }
    case kFont:
        return PutField(site.MiscFontName(), kSiteFontNameSize, outPropertyDesc);
    case kGroupCount:
        return Put<UInt32>(typeUInt32, site.GroupCount(), outPropertyDesc);
    case kReferenceKind:
        return Put<UInt32>(typeEnumerated, ReferenceCode(site.MiscGraphicRefType()),
                           outPropertyDesc);
    case kGraphicFile: {
        const char* file = site.MiscGraphicFile();
        // The file text is expected in the same area as the name, behind it. Its distance from the
        // name gives the room left: at offset 20 at most kSiteKindAreaSize - 20 bytes are read. An
        // offset of 0 or less, or one at or past the end of the area, gives an empty text.
        const std::ptrdiff_t offset = file - site.MiscGraphicName();
        const bool inArea = offset > 0 && offset < kSiteKindAreaSize;
        return PutField(inArea ? file : "", inArea ? std::size_t(kSiteKindAreaSize - offset) : 0,
                        outPropertyDesc);
    }
    case kGraphicName:
        return PutField(site.MiscGraphicName(), kSiteKindAreaSize, outPropertyDesc);
    case kInCollection: {
        // The registry is asked about a copy, so its lookup leaves the site as it is.
        Site copy = site.GetSite();
        // Without a registry the answer is false, not an error.
        const SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
        return Put<Boolean>(
            typeBoolean, registry != nullptr && registry->FindGraphicCollection(&copy) != nullptr,
            outPropertyDesc);
    }
    // Reached only if a code is added to WhereItApplies without a case in this switch.
    default:
        NoSuchObject();
    }
}

// These tests must stay in step with those at the start of GetAEProperty, because
// GetImportantAEProperty relies on a true answer here before it reads the value.
bool SSiteModelObject::AEPropertyExists(DescType property) const {
    const Applies where = WhereItApplies(property);
    if (where == Applies::None) return LModelObject::AEPropertyExists(property);
    return mSite != nullptr && AppliesTo(where, *mSite);
}

void SSiteModelObject::GetImportantAEProperties(AERecord& outRecord) const {
    LModelObject::GetImportantAEProperties(outRecord);
    GetImportantAEProperty(kKind, outRecord);
    // On a site that is not text this adds nothing and answers false; the result is ignored on
    // purpose, so the record simply has no font.
    GetImportantAEProperty(kFont, outRecord);
}

// The super model is looked up at each call and nothing is cached. The three accessors below go
// through this one and give null or an empty reference when it gives null.
SPanelModelObject* SSiteModelObject::GetPanelModel() const {
    return dynamic_cast<SPanelModelObject*>(GetSuperModel());
}

SQuilloryDoc* SSiteModelObject::GetDocModel() const {
    return GetPanelModel() != nullptr ? GetPanelModel()->GetDocModel() : nullptr;
}

HORef<SPanel> SSiteModelObject::GetPanel() const {
    return GetPanelModel() != nullptr ? GetPanelModel()->GetPanel() : HORef<SPanel>(nullptr);
}

SQuilloryPane* SSiteModelObject::GetPane() const {
    return GetPanelModel() != nullptr ? GetPanelModel()->GetPane() : nullptr;
}
