#pragma once
// The preferences as a scripting object: the property 'Pref' of the application, made for one
// event whenever an event names it, whose own properties are the preferences by their codes.
// The preferences dialog changes preferences by sending set-data events for these properties
// to the application itself, so that a script recording captures every change.
//
// Properties (flags are 'bool' values of one byte, texts 'TEXT' without a terminator, the
// units an 'enum' of four bytes):
//   'Pbst' use the canvas's backing store       'Pepp' show EPS pictures by their preview
//   'Pnos' a new project at start-up            'Psig' the signature (at most 255 characters)
//   'Punt' 'Kmet' metric, else 'Keng' English   'font' the font registry's default font name
//   'Pmpw' warn about multiple pages            'Prpw' warn about reverse-side printing
//   'Pcsp' the default colour profile's name (empty: none; set to the name of an installed
//          profile, of any class, that profile; to another name, none)
// (the two warnings are the negations of the print registry's never-warn flags), and, only to
// be read, 'Pft#' the names of the font registry's fonts and 'Pcs#' those of the installed
// colour profiles (plain text for one name, a list of texts for several).

#include "GUI/Application/ScriptingObjects/SModelProperty.h"

#include "Platform/Core/MacTypes.h"
#include "Toolbox/MAEDescOperators.h"

class SPreferencesModelObject : public SModelProperty {
public:
    // The document units as scripting exchanges them (a four-character code).
    enum AEDocUnits : UInt32 {};

    static constexpr DescType pPreferences = FourCC("Pref");
    static constexpr DescType pBackingStore = FourCC("Pbst");
    static constexpr DescType pColorProfile = FourCC("Pcsp");
    static constexpr DescType pEPSPreview = FourCC("Pepp");
    static constexpr DescType pWarnMultiplePages = FourCC("Pmpw");
    static constexpr DescType pNewOnStartup = FourCC("Pnos");
    static constexpr DescType pWarnReverse = FourCC("Prpw");
    static constexpr DescType pSignature = FourCC("Psig");
    static constexpr DescType pUnits = FourCC("Punt");
    static constexpr DescType pDefaultFont = FourCC("font");
    static constexpr DescType pFontNames = FourCC("Pft#");
    static constexpr DescType pProfileNames = FourCC("Pcs#");
    static constexpr UInt32 kEnglish = FourCC("Keng");
    static constexpr UInt32 kMetric = FourCC("Kmet");

    // The application makes it with 'Pref' and itself; it lives for one event.
    SPreferencesModelObject(DescType propertyID, LModelObject* superModel);

    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    // A value of the wrong kind throws the coercion's error and changes nothing.
    void SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) override;
    bool AEPropertyExists(DescType property) const override;
    // The framework's properties, then 'Pmpw', 'Pcsp', 'Prpw', 'Pnos', 'font', 'Pepp', 'Punt',
    // 'Psig' and 'Pbst'.
    void GetImportantAEProperties(AERecord& outRecord) const override;

    // The specifier of the property of the application's 'Pref'.
    static void MakePropertySpecifier(AEDesc& outSpecifier, DescType property);
    // Sends a get-data event for the property to this process and waits for the reply, whose
    // direct object (as any type) goes into the out descriptor; the answer is the error of
    // the handling or of that last step (0 on success). Without record the event is not
    // recorded. Failures to build the event are thrown.
    static OSErr SendAEGetProperty(AEDesc& outValue, DescType property, bool record);
    // Sends a set-data event for the property to this process with the value, without a reply;
    // without execute it is only recorded, not handled. A send error is thrown.
    static void SendAESetProperty(DescType property, bool value, bool execute);
    static void SendAESetProperty(DescType property, ConstStr255Param value, bool execute);
    static void SendAESetProperty(DescType property, UInt32 enumerator, bool execute);

    // The start-with-a-new-project flag lives with the application object, which installs
    // its accessors here; until it does, the flag is the one the preferences record keeps.
    using FlagGetter = bool (*)();
    using FlagSetter = void (*)(bool);
    static void InstallNewOnStartup(FlagGetter get, FlagSetter set);
    static bool GetNewOnStartup();
    static void SetNewOnStartup(bool on);
};

template <>
struct AEValue<SPreferencesModelObject::AEDocUnits>
    : AEEnumeratedValue<SPreferencesModelObject::AEDocUnits, true, true> {};
