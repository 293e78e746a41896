#pragma once
// The selection of the document's current panel as a script sees it: the property 'selc' of a
// panel's selection object. Its value is the list of specifiers of the visible selected and
// sub-selected sites in panel order; setting it to a list of site specifiers makes exactly
// those sites the selection. The select commands set it through an event the program sends
// itself, so the change is recordable and scripts can make it too.

#include "GUI/Application/ScriptingObjects/SPanelSelectionModelProperty.h"
#include "GUI/Sites/SPanel.h"

class SQuilloryDoc;

class SPanelSelectedModelProperty : public SPanelSelectionModelProperty {
public:
    SPanelSelectedModelProperty(DescType property, SPanelSelectionModelObject* selection,
                                bool beLazy);

    void GetDataDesc(const AEDesc& requestedType, AEDesc& outValue) const override;
    // Every item is resolved before any mark changes: an item that does not resolve throws
    // its error and leaves the selection as it was. Items that are no sites are passed over.
    void SetDataDesc(const AEDesc& value, AEDesc& reply) override;

    // Selects the sites of the range, sites of the document's current panel, by the set-data
    // event of the panel's selection ('sele'), executed. Nothing without a panel object.
    static void SelectSiteList(SQuilloryDoc& document, SiteList::const_iterator first,
                               SiteList::const_iterator last);
};
