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
    // 'selc' as the selection's own property object; 'ptsz' as the object that the point-size
    // property's maker makes, when one is installed; other codes (and 'ptsz' without a maker)
    // are the framework's.
    LModelObject* GetModelProperty(DescType property) const override;

    // Makes the object of the selection's 'ptsz' property (lazy); null removes the maker.
    using PropertyMaker = LModelObject* (*)(SPanelSelectionModelObject& selection);
    static void InstallPointSizeProperty(PropertyMaker maker);

private:
    static PropertyMaker sPointSizeProperty;
};
