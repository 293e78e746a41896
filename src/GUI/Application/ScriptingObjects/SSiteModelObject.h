#pragma once
// A site as a scripting object (kind 'Csit'): an element of its panel's object, which finds it
// again while it lives. It holds a counted reference to the site, so a site deleted from the
// project while a script holds its object stays alive until the object goes.
//
// Properties by site kind (a kind without the property answers errAENoSuchObject):
//   'Pstp' every site: its kind as an enumerator ('Kmsg' text, 'Kgra' graphic, 'Ksym' symbol,
//          'Kgrp' group, 'Kbit' bitmap, 'Kfil' shape)
//   text:  'Pmsg' the message ('TEXT'), 'Plbc' its number of records ('magn'), 'Plbl' true
//          when it is not set to all labels ('bool'), 'Pacl' the current record ('magn'),
//          'Pact' the current record's text, 'font' the font name
//   group: 'Pgr#' the number of sites in the group ('magn')
//   all but text: 'Pgrr' the graphic reference kind as an enumerator ('Kpxr', 'Kfpr', 'Kfsr',
//          'Kipr'), 'Pgrp' the graphic's file, 'pnam' its name, 'Pgra' whether the graphic
//          registry finds a collection for it ('bool')
// Texts are 'TEXT' values without a terminator, in the site record's encoding.

#include "GUI/Sites/SSite.h"

#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/LModelObject.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MAEDescOperators.h"

class SAppleEventHandler;
class SPanel;
class SPanelModelObject;
class SQuilloryDoc;
class SQuilloryPane;

class SSiteModelObject : public LModelObject {
public:
    // A site's kind and the kind of a graphic site's reference as scripting reports them
    // (four-character codes).
    enum AESiteType : UInt32 {};
    enum AEGraphicReferenceType : UInt32 {};
    static constexpr DescType kSiteClass = FourCC("Csit");

    SSiteModelObject(SPanelModelObject* panel, const HORef<SSite>& site,
                     DescType kind = kSiteClass);

    // The same as SModelProperty's, with the requested type "any".
    virtual bool GetImportantAEProperty(DescType property, AERecord& record) const;

    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    bool AEPropertyExists(DescType property) const override;
    // The framework's, then 'Pstp' and, for a text site, 'font'.
    void GetImportantAEProperties(AERecord& outRecord) const override;
    // 'font' as the object that the font property's maker makes, when one is installed; other
    // codes (and 'font' without a maker) are the framework's.
    LModelObject* GetModelProperty(DescType property) const override;

    // Makes the object of a site object's 'font' property (lazy); null removes the maker.
    using PropertyMaker = LModelObject* (*)(SSiteModelObject& site);
    static void InstallFontProperty(PropertyMaker maker);

    // An event sent to a site object under a number with an installed maker goes to a new
    // handler of that maker, dropped once it has handled the event (the handlers live in the
    // layers above); other numbers are the framework's.
    void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                          SInt32 eventNumber) override;
    using EventHandlerMaker = SAppleEventHandler* (*)(SSiteModelObject& site);
    // Installs the maker for the number; null removes it.
    static void InstallEventHandler(SInt32 eventNumber, EventHandlerMaker maker);

    const HORef<SSite>& GetSite() const { return mSite; }
    // The super model as a panel object, or null.
    SPanelModelObject* GetPanelModel() const;
    SQuilloryDoc* GetDocModel() const;
    // The panel object's panel; empty without one.
    HORef<SPanel> GetPanel() const;
    SQuilloryPane* GetPane() const;

private:
    static PropertyMaker sFontProperty;

    HORef<SSite> mSite;
};

// Scripting reads a site's kinds; it never sets them.
template <>
struct AEValue<SSiteModelObject::AESiteType>
    : AEEnumeratedValue<SSiteModelObject::AESiteType, true, false> {};
template <>
struct AEValue<SSiteModelObject::AEGraphicReferenceType>
    : AEEnumeratedValue<SSiteModelObject::AEGraphicReferenceType, true, false> {};
