/*
 * Answers get-data, set-data and comparison requests for a property by going to the super model
 * under the property's own code. The handlers unpack the event and then call the virtual
 * GetDataDesc and SetDataDesc, so a subclass that overrides those two changes what the handlers
 * read and write. Set data that names another property first fetches that property's value through
 * its HandleGetData.
 */
#include "GUI/Application/ScriptingObjects/SModelProperty.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"

void SModelProperty::GetDataDesc(const AEDesc& requestedType, AEDesc& outValue) const {
    GetSuperModel()->GetAEProperty(GetPropertyID(), requestedType, outValue);
}

void SModelProperty::SetDataDesc(const AEDesc& value, AEDesc& reply) {
    GetSuperModel()->SetAEProperty(GetPropertyID(), value, reply);
}

bool SModelProperty::GetImportantAEProperty(DescType property, AERecord& record) const {
    if (!AEPropertyExists(property)) return false;
    StAEDescriptor value;
    GetAEProperty(property, StAEDescriptor(), value);
    LException::ThrowIfOSErr(AEPutKeyDesc(&record, property, &value));
    return true;
}

void SModelProperty::HandleGetData(const AppleEvent& event, AEDesc& outResult, SInt32 eventNumber) {
    // The requested type is optional: without one the property answers in its own type.
    StAEDescriptor requestedType;
    AEGetParamDesc(&event, keyAERequestedType, typeAEList, &requestedType);
    GetDataDesc(requestedType, outResult);
    if (eventNumber != ae_GetDataSize) return;
    // Even a size request fetches the whole value first, so it can fail as a get would. The value
    // is disposed before the descriptor is reused, because AECreateDesc overwrites it without
    // freeing the old data. A 'shor' value gives 2.
    const SInt32 size = AEGetDescDataSize(&outResult);
    AEDisposeDesc(&outResult);
    LException::ThrowIfOSErr(AECreateDesc(typeSInt32, &size, sizeof size, &outResult));
}

void SModelProperty::HandleSetData(const AppleEvent& event, AppleEvent& reply) {
    StAEDescriptor data, value;
    LException::ThrowIfOSErr(AEGetParamDesc(&event, keyAEData, typeWildCard, &data));
    if (data.Type() != typeObjectSpecifier) {
        SetDataDesc(data, reply);
        return;
    }
    StAEDescriptor token;
    LModelDirector::Resolve(data, token);
    // Only a model token can be turned into an object; a token of another type leaves this null
    // and is set as it stands at the end.
    LModelObject* named =
        token.Type() == typeModelToken ? LModelObject::GetModelFromToken(token) : nullptr;
    if (named != nullptr && named->GetModelKind() == cProperty) {
        // The named property's current value, as a get-data event of its own would give it.
        const ProcessSerialNumber self{0, kCurrentProcess};
        StAEDescriptor target, getData;
        LException::ThrowIfOSErr(
            AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
        // This event is never sent: it only serves as the argument of the direct call below. It
        // carries no requested type, so the named property answers in its own type.
        LException::ThrowIfOSErr(AECreateAppleEvent(
            kAECoreSuite, kAEGetData, &target, kAutoGenerateReturnID, kAnyTransactionID, &getData));
        named->HandleGetData(getData, value, ae_GetData);
        SetDataDesc(value, reply);
        return;
    }
    SetDataDesc(token, reply);
}

bool SModelProperty::CompareToDescriptor(DescType comparisonOperator,
                                         const AEDesc& descriptor) const {
    StAEDescriptor value;
    GetDataDesc(StAEDescriptor(), value);
    return CompareDescriptors(value, comparisonOperator, descriptor);
}
