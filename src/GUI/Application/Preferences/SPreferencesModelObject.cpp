#include "GUI/Application/Preferences/SPreferencesModelObject.h"

#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace {

SPreferencesModelObject::FlagGetter sGetNewOnStartup = nullptr;
SPreferencesModelObject::FlagSetter sSetNewOnStartup = nullptr;

constexpr AEEventClass kAECoreSuite = FourCC("core");
constexpr AEEventID kAESetData = FourCC("setd");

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
    const Size length = std::min<Size>(AEGetDescDataSize(&text), 255);
    outText[0] = UInt8(length);
    if (length > 0) LException::ThrowIfOSErr(AEGetDescData(&text, outText + 1, length));
}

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

void PutText(ConstStr255Param text, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(typeChar, text + 1, text[0], &out));
}

void DefaultFontName(Str255 outName) {
    outName[0] = 0;
    if (const SFontRegistry* registry = SFontRegistry::Registry()) {
        UInt16 kind = 0;
        const char* name = registry->GetDefaultFontName(kind);
        const std::size_t length = name ? std::min<std::size_t>(std::strlen(name), 255) : 0;
        outName[0] = UInt8(length);
        if (length > 0) std::memcpy(outName + 1, name, length);
    }
}

void SendSet(DescType property, DescType type, const void* data, Size size, bool execute) {
    ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply, specifier, value;
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent(kAECoreSuite, kAESetData, &target,
                                                kAutoGenerateReturnID, kAnyTransactionID, &event));
    SPreferencesModelObject::MakePropertySpecifier(specifier, property);
    LException::ThrowIfOSErr(AEPutParamDesc(&event, keyDirectObject, &specifier));
    LException::ThrowIfOSErr(AECreateDesc(type, data, size, &value));
    LException::ThrowIfOSErr(AEPutParamDesc(&event, keyAEData, &value));
    const AESendMode mode = kAENoReply | kAECanInteract | (execute ? 0 : kAEDontExecute);
    LException::ThrowIfOSErr(
        AESend(&event, &reply, mode, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));
}

} // namespace

SPreferencesModelObject::SPreferencesModelObject(DescType propertyID, LModelObject* superModel)
    : LModelProperty(propertyID, superModel) {}

bool SPreferencesModelObject::AEPropertyExists(DescType property) const {
    switch (property) {
    case pBackingStore:
    case pEPSPreview:
    case pWarnMultiplePages:
    case pNewOnStartup:
    case pWarnReverse:
    case pSignature:
    case pUnits:
    case pDefaultFont:
        return true;
    default:
        return LModelProperty::AEPropertyExists(property);
    }
}

void SPreferencesModelObject::GetAEProperty(DescType property, const AEDesc& requestedType,
                                            AEDesc& outPropertyDesc) const {
    switch (property) {
    case pBackingStore:
        return PutFlag(SQuilloryPane::GetUseBackingStore() != 0, outPropertyDesc);
    case pEPSPreview:
        return PutFlag(SEps::sPICTPreview != 0, outPropertyDesc);
    case pWarnMultiplePages:
        return PutFlag(SPrintRegistry::NeverWarnAboutMultiplePages() == 0, outPropertyDesc);
    case pNewOnStartup:
        return PutFlag(GetNewOnStartup(), outPropertyDesc);
    case pWarnReverse:
        return PutFlag(SPrintRegistry::NeverWarnAboutReverse() == 0, outPropertyDesc);
    case pSignature:
        return PutText(SVexMessage::sSignature, outPropertyDesc);
    case pUnits: {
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
    default:
        LModelProperty::GetAEProperty(property, requestedType, outPropertyDesc);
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
        if (!EqualString(text, SVexMessage::sSignature, true, true))
            std::memcpy(SVexMessage::sSignature, text, text[0] + 1);
        return;
    }
    case pUnits:
        return SUnitsRegistry::SetUnits(EnumeratorOf(value) == kMetric ? 1 : 0);
    case pDefaultFont: {
        Str255 name{};
        TextOf(value, name);
        if (SFontRegistry* registry = SFontRegistry::Registry()) registry->SetDefaultFontName(name);
        return;
    }
    default:
        LModelProperty::SetAEProperty(property, value, outAEReply);
    }
}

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

void SPreferencesModelObject::SendAESetProperty(DescType property, bool value, bool execute) {
    const Boolean flag = value ? 1 : 0;
    SendSet(property, typeBoolean, &flag, sizeof flag, execute);
}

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
