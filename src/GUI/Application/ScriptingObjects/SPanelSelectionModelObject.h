#pragma once
// A panel's selection as a scripting object: the property 'sele' of a panel object, made for
// one event. Its data is its own specifier; setting its data sets its 'selected' property
// ('selc').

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
