#pragma once
// A panel (a card face) as a scripting object (kind 'Cpnl'): an element of its document's
// object, made when a script names it and found again while it lives. Its elements of class
// 'Csit' are the panel's sites in drawing order, back to front, from 1; its properties are
// 'Psct', the number of sites ('shor'), and 'sele', its selection object. It holds a counted
// reference to the panel.

#include "GUI/Sites/SPanel.h"

#include "Platform/Framework/LModelObject.h"
#include "Toolbox/Includes/HORef.h"

class SQuilloryDoc;
class SQuilloryPane;

class SPanelModelObject : public LModelObject {
public:
    static constexpr DescType kPanelClass = FourCC("Cpnl");

    SPanelModelObject(LModelObject* document, const HORef<SPanel>& panel,
                      DescType kind = kPanelClass);

    // Makes the documents' panel objects of this class (a program's start-up installs it).
    static void InstallInDocuments();

    // The token of the site's object: the one alive for it, else a new lazy one.
    virtual void GetSiteModelFromSite(const HORef<SSite>& site, AEDesc& outToken) const;

    // Sites count by the panel's sites, not by the site objects alive.
    SInt32 CountSubModels(DescType modelID) const override;
    void GetSubModelByPosition(DescType modelID, SInt32 position, AEDesc& outToken) const override;
    SInt32 GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const override;
    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    bool AEPropertyExists(DescType property) const override;
    // 'sele' makes the selection object; other codes go to the framework.
    LModelObject* GetModelProperty(DescType property) const override;

    const HORef<SPanel>& GetPanel() const { return mPanel; }
    // The super model as a project document, or null.
    SQuilloryDoc* GetDocModel() const;
    SQuilloryPane* GetPane() const;

private:
    HORef<SPanel> mPanel;
};
