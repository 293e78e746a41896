#pragma once
// The base of the program's scripting properties: a property object (kind 'prop') whose value
// is its super model's property of the same code, and whose own properties a script reads one
// by one or all at once.

#include "Platform/Framework/LModelProperty.h"

class SModelProperty : public LModelProperty {
public:
    using LModelProperty::LModelProperty;

    // The value: the super model's property of this code, for the requested type (empty: the
    // property's own type).
    virtual void GetDataDesc(const AEDesc& requestedType, AEDesc& outValue) const;
    // Sets the super model's property of this code.
    virtual void SetDataDesc(const AEDesc& value, AEDesc& reply);
    // When the object has the property (AEPropertyExists), its value (GetAEProperty with no
    // requested type) goes into the record under the code, and the answer is true; else the
    // record is left alone and the answer is false. Failures of the getter are thrown.
    virtual bool GetImportantAEProperty(DescType property, AERecord& record) const;

    // The value for the event's requested type ('rtyp', a list, when it has one); for get data
    // size, the size in bytes of that value ('long').
    void HandleGetData(const AppleEvent& event, AEDesc& outResult, SInt32 eventNumber) override;
    // The event's 'data' becomes the value. Data that names another object's property gives
    // that property's current value; data that names any other object gives its token.
    void HandleSetData(const AppleEvent& event, AppleEvent& reply) override;
    bool CompareToDescriptor(DescType comparisonOperator, const AEDesc& descriptor) const override;
};
