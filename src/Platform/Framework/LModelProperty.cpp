/*
 * Forwards get, set and compare requests to the super model's GetAEProperty and SetAEProperty,
 * keeping the property's ID but no value of its own. The super model must therefore be non-null
 * whenever these are called.
 */
#include "Platform/Framework/LModelProperty.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"

LModelProperty::LModelProperty(DescType propertyID, LModelObject* superModel, bool beLazy)
    : LModelObject(superModel, cProperty), mPropertyID(propertyID) {
    SetLaziness(beLazy);
}

void LModelProperty::HandleGetData(const AppleEvent& event, AEDesc& outResult, SInt32 eventNumber) {
    StAEDescriptor requestedType;
    // A failure is ignored here, so an event without a requested type is still answered.
    AEGetParamDesc(&event, keyAERequestedType, typeAEList, &requestedType);
    GetSuperModel()->GetAEProperty(mPropertyID, requestedType, outResult);
    if (eventNumber != ae_GetDataSize) return;
    SInt32 size = AEGetDescDataSize(&outResult);
    AEDisposeDesc(&outResult);
    LException::ThrowIfOSErr(AECreateDesc(typeSInt32, &size, sizeof size, &outResult));
}

void LModelProperty::HandleSetData(const AppleEvent& event, AppleEvent& reply) {
    StAEDescriptor value;
    // The wild card takes the value in whatever type it was sent; a missing value throws.
    LException::ThrowIfOSErr(AEGetParamDesc(&event, keyAEData, typeWildCard, &value));
    GetSuperModel()->SetAEProperty(mPropertyID, value, reply);
}

bool LModelProperty::CompareToDescriptor(DescType comparisonOperator,
                                         const AEDesc& descriptor) const {
    StAEDescriptor value;
    // The property is the left operand, so '<   ' asks whether it is below the descriptor.
    GetSuperModel()->GetAEProperty(mPropertyID, StAEDescriptor(), value);
    return CompareDescriptors(value, comparisonOperator, descriptor);
}

// Names the property by ID instead of position, so it works even when the super model's sub-model
// list is off.
void LModelProperty::MakeSelfSpecifier(AEDesc& container, AEDesc& outSpecifier) const {
    StAEDescriptor key;
    LException::ThrowIfOSErr(AECreateDesc(typeType, &mPropertyID, sizeof mPropertyID, &key));
    LException::ThrowIfOSErr(
        CreateObjSpecifier(cProperty, &container, formPropertyID, &key, false, &outSpecifier));
}

void LModelProperty::SendSetDataAEDesc(const AEDesc& value, bool execute) {
    SendSelfAE(kAECoreSuite, kAESetData, keyAEData, &value, execute);
}
