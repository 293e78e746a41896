#pragma once
// A panel's selection as a scripting object: the property 'sele' of a panel object, made for
// one event. Its data is its own specifier; setting its data sets its 'selected' property
// ('selc'). SPanelSelectionModelProperty is the base of the selection's properties.

#include "GUI/Application/ScriptingObjects/SPanelModelProperty.h"

class SPanelSelectionModelObject : public SPanelModelProperty {
public:
    static constexpr DescType kSelection = FourCC("sele");
    static constexpr DescType kSelected = FourCC("selc");

    explicit SPanelSelectionModelObject(SPanelModelObject* panel)
        : SPanelModelProperty(kSelection, panel) {}

    void GetDataDesc(const AEDesc& requestedType, AEDesc& outValue) const override;
    void SetDataDesc(const AEDesc& value, AEDesc& reply) override;
};

class SPanelSelectionModelProperty : public SModelProperty {
public:
    using SModelProperty::SModelProperty;

    SPanelSelectionModelObject* GetSelectionModel() const {
        return dynamic_cast<SPanelSelectionModelObject*>(GetSuperModel());
    }
    SQuilloryDoc* GetDocModel() const {
        return GetSelectionModel() != nullptr ? GetSelectionModel()->GetDocModel() : nullptr;
    }
};
