/*
 * Answers Apple events that read or change preferences by going straight to the classes that own
 * the values, and also sends such events to its own process. The only state held here is the pair
 * of accessor pointers for the start-up flag. An incoming value is coerced by FlagOf, TextOf or
 * EnumeratorOf before its owner is touched, and an answer is packed by PutFlag or PutText.
 * Outgoing set events all pass through SendSet, which, like SendAEGetProperty, has MakeEvent
 * address the process and name the property. Apple Event Manager errors become exceptions, except
 * that SendAEGetProperty returns those of the send and of the reply.
 */
#include "GUI/Application/Preferences/SPreferencesModelObject.h"

#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/Preferences/SProfileAEListBuilder.h"
#include "GUI/Application/Preferences/SProfileNameFinder.h"
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace {

// Both stay null until InstallNewOnStartup runs. Each is tested on its own, so they have to be
// installed as a pair: with only one set, reads and writes of the flag would go to different
// places.
SPreferencesModelObject::FlagGetter sGetNewOnStartup = nullptr;
SPreferencesModelObject::FlagSetter sSetNewOnStartup = nullptr;

constexpr AEEventClass kAECoreSuite = FourCC("core");
constexpr AEEventID kAESetData = FourCC("setd");
constexpr AEEventID kAEGetData = FourCC("getd");

// The order in which a script gets the preferences all at once.
constexpr DescType kImportantProperties[] = {
    SPreferencesModelObject::pWarnMultiplePages,
    SPreferencesModelObject::pColorProfile,
    SPreferencesModelObject::pWarnReverse,
    SPreferencesModelObject::pNewOnStartup,
    SPreferencesModelObject::pDefaultFont,
    SPreferencesModelObject::pEPSPreview,
    SPreferencesModelObject::pUnits,
    SPreferencesModelObject::pSignature,
    SPreferencesModelObject::pBackingStore,
};

// Coercing first lets a script pass any type that the Apple Event Manager can turn into a boolean.
// A failure throws before the caller's setter runs, because the flag is computed as that setter's
// argument.
bool FlagOf(const AEDesc& value) {
    StAEDescriptor flag;
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeBoolean, &flag));
    Boolean on = false;
    LException::ThrowIfOSErr(AEGetDescData(&flag, &on, sizeof on));
    return on != 0;
}

// The text of the value, at most 255 characters (a longer one is cut there).
void TextOf(const AEDesc& value, Str255 outText) {
    StAEDescriptor text;
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeChar, &text));
    // The limit keeps the length within the one length byte of a Pascal string. A text of 300
    // characters gives 255; without the limit UInt8(300) would store 44, while the copy below
    // would run past the 256-byte buffer.
    const Size length = std::min<Size>(AEGetDescDataSize(&text), 255);
    outText[0] = UInt8(length);
    if (length > 0) LException::ThrowIfOSErr(AEGetDescData(&text, outText + 1, length));
}

// Returns whatever four-byte code the value holds, without checking it against the known units;
// the caller decides what an unfamiliar code means.
UInt32 EnumeratorOf(const AEDesc& value) {
    StAEDescriptor code;
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeEnumerated, &code));
    UInt32 enumerator = 0;
    LException::ThrowIfOSErr(AEGetDescData(&code, &enumerator, sizeof enumerator));
    return enumerator;
}

void PutFlag(bool on, AEDesc& out) {
    const Boolean flag = on ? 1 : 0;
    LException::ThrowIfOSErr(AECreateDesc(typeBoolean, &flag, sizeof flag, &out));
}

// The descriptor takes the characters after the length byte, so neither that byte nor a terminator
// reaches the script. An empty string gives a text descriptor of size 0.
void PutText(ConstStr255Param text, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(typeChar, text + 1, text[0], &out));
}

void DefaultFontName(Str255 outName) {
    outName[0] = 0;
    if (const SFontRegistry* registry = SFontRegistry::Registry()) {
        UInt16 kind = 0;
        const char* name = registry->GetDefaultFontName(kind);
        // The registry's name is a C string, so it is measured and cut to fit the Pascal string. A
        // null name counts as empty, as does a missing registry.
        const std::size_t length = name ? std::min<std::size_t>(std::strlen(name), 255) : 0;
        outName[0] = UInt8(length);
        if (length > 0) std::memcpy(outName + 1, name, length);
    }
}

// The name of the default colour profile; empty when there is none.
void DefaultProfileName(Str255 outName) {
    outName[0] = 0;
    const HORef<MCMProfileRef> profile = SQuilloryModel::GetDefaultProfile();
    if (profile == nullptr) return;
    ScriptCode script = 0;
    profile->GetDescription(outName, script);
}

// The installed profile of exactly that name becomes the default profile; no such profile
// leaves none.
void SetDefaultProfileByName(ConstStr255Param name) {
    CMProfileLocation location{};
    SProfileNameFinder finder(location, name, 0);
    UInt32 seed = 0, count = 0;
    finder.IterateColorSyncFolder(seed, count);
    // The location starts zeroed, which is cmNoProfileBase, so a type still at that value after
    // the iteration means that no profile matched.
    if (location.locType == cmNoProfileBase)
        SQuilloryModel::SetDefaultProfile(HORef<MCMProfileRef>(nullptr));
    else
        SQuilloryModel::SetDefaultProfile(new MCMProfileRef(location, false));
}

void FontNames(AEDesc& out) {
    const SFontRegistry* registry = SFontRegistry::Registry();
    if (registry == nullptr) return;
    // Font indexes start at 1, so the last one equals the count. Without a registry the function
    // has already returned and the descriptor is left as it came.
    for (UInt16 index = 1; index <= registry->CountFonts(); ++index) {
        Str255 name{};
        registry->GetFontName(SInt16(index), name);
        SProfileAEListBuilder::AddText(out, name);
    }
}

void ProfileNames(AEDesc& out) {
    SProfileAEListBuilder builder(out, 0);
    UInt32 seed = 0, count = 0;
    builder.IterateColorSyncFolder(seed, count);
}

void MakeEvent(AEEventID id, DescType property, AppleEvent& outEvent) {
    // kCurrentProcess addresses the event to this very process, so the sender's own handlers
    // receive it.
    ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, specifier;
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent(kAECoreSuite, id, &target, kAutoGenerateReturnID,
                                                kAnyTransactionID, &outEvent));
    SPreferencesModelObject::MakePropertySpecifier(specifier, property);
    LException::ThrowIfOSErr(AEPutParamDesc(&outEvent, keyDirectObject, &specifier));
}

void SendSet(DescType property, DescType type, const void* data, Size size, bool execute) {
    StAEDescriptor event, reply, value;
    MakeEvent(kAESetData, property, event);
    LException::ThrowIfOSErr(AECreateDesc(type, data, size, &value));
    LException::ThrowIfOSErr(AEPutParamDesc(&event, keyAEData, &value));
    const AESendMode mode = kAENoReply | kAECanInteract | (execute ? 0 : kAEDontExecute);
    LException::ThrowIfOSErr(
        AESend(&event, &reply, mode, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));
}

} // namespace

SPreferencesModelObject::SPreferencesModelObject(DescType propertyID, LModelObject* superModel)
    : SModelProperty(propertyID, superModel) {}

// Claims the nine codes that SetAEProperty handles and leaves the rest to the base class. A new
// preference needs a case here and in both switches below, plus an entry in kImportantProperties
// if it is to be part of the whole set.
bool SPreferencesModelObject::AEPropertyExists(DescType property) const {
    switch (property) {
    case pBackingStore:
    case pColorProfile:
    case pEPSPreview:
    case pWarnMultiplePages:
    case pNewOnStartup:
    case pWarnReverse:
    case pSignature:
    case pUnits:
    case pDefaultFont:
        return true;
    default:
        return SModelProperty::AEPropertyExists(property);
    }
}

void SPreferencesModelObject::GetImportantAEProperties(AERecord& outRecord) const {
    SModelProperty::GetImportantAEProperties(outRecord);
    for (DescType property : kImportantProperties)
        GetImportantAEProperty(property, outRecord);
}

void SPreferencesModelObject::GetAEProperty(DescType property, const AEDesc& requestedType,
                                            AEDesc& outPropertyDesc) const {
    switch (property) {
    case pBackingStore:
        return PutFlag(SQuilloryPane::GetUseBackingStore() != 0, outPropertyDesc);
    case pEPSPreview:
        return PutFlag(SEps::sPICTPreview != 0, outPropertyDesc);
    case pWarnMultiplePages:
        // The registry stores "never warn" while the script sees "warn", so the value is inverted
        // here and again when set: a stored 1 reads as false, and setting true stores 0.
        return PutFlag(SPrintRegistry::NeverWarnAboutMultiplePages() == 0, outPropertyDesc);
    case pNewOnStartup:
        return PutFlag(GetNewOnStartup(), outPropertyDesc);
    case pWarnReverse:
        return PutFlag(SPrintRegistry::NeverWarnAboutReverse() == 0, outPropertyDesc);
    case pSignature:
        return PutText(SVexMessage::sSignature, outPropertyDesc);
    case pUnits: {
        // Only 1 counts as metric; any other stored value is reported as English.
        const UInt32 units = SUnitsRegistry::GetUnits() == 1 ? kMetric : kEnglish;
        LException::ThrowIfOSErr(
            AECreateDesc(typeEnumerated, &units, sizeof units, &outPropertyDesc));
        return;
    }
    case pDefaultFont: {
        Str255 name{};
        DefaultFontName(name);
        return PutText(name, outPropertyDesc);
    }
    case pColorProfile: {
        Str255 name{};
        DefaultProfileName(name);
        return PutText(name, outPropertyDesc);
    }
    case pFontNames:
        return FontNames(outPropertyDesc);
    case pProfileNames:
        return ProfileNames(outPropertyDesc);
    default:
        SModelProperty::GetAEProperty(property, requestedType, outPropertyDesc);
    }
}

void SPreferencesModelObject::SetAEProperty(DescType property, const AEDesc& value,
                                            AEDesc& outAEReply) {
    switch (property) {
    case pBackingStore:
        return SQuilloryPane::SetUseBackingStore(FlagOf(value) ? 1 : 0);
    case pEPSPreview:
        SEps::sPICTPreview = FlagOf(value) ? 1 : 0;
        return;
    case pWarnMultiplePages:
        return SPrintRegistry::SetNeverWarnAboutMultiplePages(FlagOf(value) ? 0 : 1);
    case pNewOnStartup:
        return SetNewOnStartup(FlagOf(value));
    case pWarnReverse:
        return SPrintRegistry::SetNeverWarnAboutReverse(FlagOf(value) ? 0 : 1);
    case pSignature: {
        Str255 text{};
        TextOf(value, text);
        // The comparison respects case and accents, so changing "abc" to "Abc" counts as a change.
        // An identical text returns early and spares the open projects a refresh.
        if (EqualString(text, SVexMessage::sSignature, true, true)) return;
        // One more than the length is copied to include the length byte: "abc" moves 4 bytes. The
        // copy has to precede the refresh, which lays the sites out again with the stored
        // signature.
        std::memcpy(SVexMessage::sSignature, text, text[0] + 1);
        SPreferences::RefreshSignature();
        return;
    }
    case pUnits:
        // Any code other than 'Kmet' selects inches, including one that is neither of the two
        // known units.
        return SUnitsRegistry::SetUnits(EnumeratorOf(value) == kMetric ? 1 : 0);
    case pDefaultFont: {
        Str255 name{};
        TextOf(value, name);
        // The value is coerced before this test, so a bad one throws even when no registry exists;
        // a good one is then dropped.
        if (SFontRegistry* registry = SFontRegistry::Registry()) registry->SetDefaultFontName(name);
        return;
    }
    case pColorProfile: {
        Str255 name{};
        TextOf(value, name);
        return SetDefaultProfileByName(name);
    }
    default:
        SModelProperty::SetAEProperty(property, value, outAEReply);
    }
}

// Builds two nested levels from the outside in: 'Pref' within the null container, which stands for
// the application, then the wanted property within 'Pref'. Passing false keeps the input
// descriptors with this function rather than having the call dispose of them.
void SPreferencesModelObject::MakePropertySpecifier(AEDesc& outSpecifier, DescType property) {
    StAEDescriptor nullContainer, prefsKey, prefs, key;
    const DescType prefsID = pPreferences;
    LException::ThrowIfOSErr(AECreateDesc(typeType, &prefsID, sizeof prefsID, &prefsKey));
    LException::ThrowIfOSErr(
        CreateObjSpecifier(cProperty, &nullContainer, formPropertyID, &prefsKey, false, &prefs));
    LException::ThrowIfOSErr(AECreateDesc(typeType, &property, sizeof property, &key));
    LException::ThrowIfOSErr(
        CreateObjSpecifier(cProperty, &prefs, formPropertyID, &key, false, &outSpecifier));
}

OSErr SPreferencesModelObject::SendAEGetProperty(AEDesc& outValue, DescType property, bool record) {
    StAEDescriptor event, reply;
    MakeEvent(kAEGetData, property, event);
    const AESendMode mode = kAEWaitReply | kAECanInteract | (record ? 0 : kAEDontRecord);
    // The handler's failure comes back as the send's result.
    if (const OSErr err =
            AESend(&event, &reply, mode, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr))
        return err;
    // The wildcard type takes the value as the handler packed it, without coercion, so the caller
    // has to check or coerce the type.
    return AEGetParamDesc(&reply, keyDirectObject, typeWildCard, &outValue);
}

void SPreferencesModelObject::SendAESetProperty(DescType property, bool value, bool execute) {
    const Boolean flag = value ? 1 : 0;
    SendSet(property, typeBoolean, &flag, sizeof flag, execute);
}

// Needs a Pascal string. A const char* would silently select the bool overload, since it converts
// to bool but not to a pointer to unsigned char.
void SPreferencesModelObject::SendAESetProperty(DescType property, ConstStr255Param value,
                                                bool execute) {
    SendSet(property, typeChar, value + 1, value[0], execute);
}

void SPreferencesModelObject::SendAESetProperty(DescType property, UInt32 enumerator,
                                                bool execute) {
    SendSet(property, typeEnumerated, &enumerator, sizeof enumerator, execute);
}

void SPreferencesModelObject::InstallNewOnStartup(FlagGetter get, FlagSetter set) {
    sGetNewOnStartup = get;
    sSetNewOnStartup = set;
}

// An installed getter wins over the kept record. With neither a getter nor a preferences object
// the answer is false, and SetNewOnStartup then does nothing.
bool SPreferencesModelObject::GetNewOnStartup() {
    if (sGetNewOnStartup) return sGetNewOnStartup();
    const SPreferences* preferences = SPreferences::ThePreferences();
    return preferences && preferences->Kept().newOnStartup != 0;
}

void SPreferencesModelObject::SetNewOnStartup(bool on) {
    if (sSetNewOnStartup) return sSetNewOnStartup(on);
    if (SPreferences* preferences = SPreferences::ThePreferences())
        preferences->Kept().newOnStartup = on ? 1 : 0;
}
