/*
 * Stands for a panel's selection as one object: read, it answers with a specifier of itself, and
 * set, it passes the value to its kSelected property, which does the marking. GetModelProperty
 * makes a new property object on each call.
 */
#include "GUI/Application/ScriptingObjects/SPanelSelectionModelObject.h"

#include "GUI/Application/ScriptingObjects/SPanelSelectedModelProperty.h"

void SPanelSelectionModelObject::GetDataDesc(const AEDesc&, AEDesc& outValue) const {
    MakeSpecifier(outValue);
}

void SPanelSelectionModelObject::SetDataDesc(const AEDesc& value, AEDesc& reply) {
    // The selected property's object when it is one of the program's, else the property
    // itself as the framework sets it.
    LModelObject* selected = GetModelProperty(kSelected);
    if (auto* property = dynamic_cast<SModelProperty*>(selected)) {
        property->SetDataDesc(value, reply);
        return;
    }
    SetAEProperty(kSelected, value, reply);
}

// Shared by all selection objects. Until a maker is installed, 'ptsz' is left to
// SPanelModelProperty like any other unknown code.
SPanelSelectionModelObject::PropertyMaker SPanelSelectionModelObject::sPointSizeProperty = nullptr;

void SPanelSelectionModelObject::InstallPointSizeProperty(PropertyMaker maker) {
    sPointSizeProperty = maker;
}

LModelObject* SPanelSelectionModelObject::GetModelProperty(DescType property) const {
    auto* self = const_cast<SPanelSelectionModelObject*>(this);
    if (property == kSelected) return new SPanelSelectedModelProperty(kSelected, self, true);
    if (property == FourCC("ptsz") && sPointSizeProperty != nullptr)
        return sPointSizeProperty(*self);
    return SPanelModelProperty::GetModelProperty(property);
}
