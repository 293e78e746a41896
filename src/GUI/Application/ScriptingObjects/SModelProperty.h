#pragma once
// The base of the program's scripting properties: a property object (kind 'prop') whose own
// properties a script reads one by one or all at once.

#include "Platform/Framework/LModelProperty.h"

class SModelProperty : public LModelProperty {
public:
    using LModelProperty::LModelProperty;

    // When the object has the property (AEPropertyExists), its value (GetAEProperty with no
    // requested type) goes into the record under the code, and the answer is true; else the
    // record is left alone and the answer is false. Failures of the getter are thrown.
    virtual bool GetImportantAEProperty(DescType property, AERecord& record) const;
};
