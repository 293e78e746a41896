#pragma once
// A property of a model object as an object of its own (kind 'prop'), made when a specifier
// names the property: getting and setting its data get and set the property of its super
// model. It is lazy unless made otherwise.

#include "Platform/Framework/LModelObject.h"

class LModelProperty : public LModelObject {
public:
    LModelProperty(DescType propertyID, LModelObject* superModel, bool beLazy = true);

    DescType GetPropertyID() const { return mPropertyID; }

    // The super model's property, for the requested type ('rtyp', when the event has one);
    // for get data size, the size in bytes of that value ('long').
    void HandleGetData(const AppleEvent& event, AEDesc& outResult, SInt32 eventNumber) override;
    // The event's 'data' parameter becomes the super model's property.
    void HandleSetData(const AppleEvent& event, AppleEvent& reply) override;
    bool CompareToDescriptor(DescType comparisonOperator, const AEDesc& descriptor) const override;
    void MakeSelfSpecifier(AEDesc& container, AEDesc& outSpecifier) const override;

    // Sends a set-data event for this property with the value to this process (handled only
    // with execute; recorded either way). Failures throw.
    void SendSetDataAEDesc(const AEDesc& value, bool execute);

private:
    DescType mPropertyID;
};
