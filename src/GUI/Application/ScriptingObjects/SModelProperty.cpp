#include "GUI/Application/ScriptingObjects/SModelProperty.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

bool SModelProperty::GetImportantAEProperty(DescType property, AERecord& record) const {
    if (!AEPropertyExists(property)) return false;
    StAEDescriptor value;
    GetAEProperty(property, StAEDescriptor(), value);
    LException::ThrowIfOSErr(AEPutKeyDesc(&record, property, &value));
    return true;
}
