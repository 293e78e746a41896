// The default colour profile in the preferences, over profiles the tests install in a temporary
// ICC folder: 'Pcsp' naming an installed profile or none, the record's profile identifier
// written and read again, identifiers that name no installed profile or are damaged, the lists
// of fonts and profiles, the properties in their order, and a property read back through a
// get-data event.

#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/Preferences/SPreferencesModelObject.h"
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/ColorSync/ProfileIdentifier.h"
#include "Platform/ColorSync/TestProfiles.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Locations.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Model = SPreferencesModelObject;
using Bytes = std::vector<UInt8>;

// With no font registry and an empty signature, the profile's size sits here in a record.
constexpr std::size_t kProfileAt = 11 + 1 + 1 + 7;

std::string Text(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The buffer starts zeroed, so a description that is not filled in reads as an empty text. The
// script code is required by the call and ignored.
std::string Description(const MCMProfileRef& profile) {
    Str255 name{};
    ScriptCode script = 0;
    profile.GetDescription(name, script);
    return Text(name);
}

// A missing default gets its own word, so a failed comparison tells it from a profile whose
// description is empty.
std::string DefaultName() {
    const HORef<MCMProfileRef> profile = SQuilloryModel::GetDefaultProfile();
    return profile == nullptr ? "(none)" : Description(*profile);
}

// The size is asked for first and the buffer made to fit, then the profile writes its identifier
// into it.
Bytes Identifier(const MCMProfileRef& profile) {
    UInt32 size = profile.GetIdentifierSize();
    Bytes bytes(size);
    profile.CreateIdentifier(size, bytes.data());
    return bytes;
}

std::string DataOf(const AEDesc& desc) {
    std::string bytes(std::size_t(AEGetDescDataSize(&desc)), '\0');
    AEGetDescData(&desc, bytes.data(), Size(bytes.size()));
    return bytes;
}

// The texts of a descriptor: one for a text, each item's for a list; "list" or "text" first.
std::vector<std::string> Texts(const AEDesc& desc) {
    // The leading word keeps the shape of the answer visible: a plain text "Ada" gives {"text",
    // "Ada"}, while a list holding just that name would give {"list", "Ada"}.
    if (desc.descriptorType == typeChar) return {"text", DataOf(desc)};
    std::vector<std::string> texts = {desc.descriptorType == typeAEList ? "list" : "other"};
    SInt32 count = 0;
    // A descriptor that cannot be counted returns its leading word alone, which then fails the
    // caller's comparison.
    if (AECountItems(&desc, &count) != noErr) return texts;
    // Apple event lists count their items from 1.
    for (SInt32 i = 1; i <= count; ++i) {
        StAEDescriptor item;
        AEKeyword keyword = 0;
        EXPECT_EQ(AEGetNthDesc(&desc, i, typeWildCard, &keyword, &item), noErr);
        EXPECT_EQ(item.Type(), typeChar);
        texts.push_back(DataOf(item));
    }
    return texts;
}

// The application as the scripting model: its property 'Pref' is the preferences object.
class AppModel : public LModelObject {
public:
    // Each request for the preferences makes a new object with this model as its parent. The
    // method is const but the parent is passed as non-const, hence the cast. Other properties go
    // to the base class.
    LModelObject* GetModelProperty(DescType property) const override {
        if (property == Model::pPreferences)
            return new Model(property, const_cast<AppModel*>(this));
        return LModelObject::GetModelProperty(property);
    }
};

class PreferencesProfiles : public testing::Test {
protected:
    // Alpha lies in a subfolder and has the output class, so finding it shows that subfolders are
    // searched and that class does not matter. Outside is a valid profile file that does not count
    // as installed. The default profile and the signature are global and are emptied here, because
    // kProfileAt holds only for an empty signature.
    void SetUp() override {
        mAlpha =
            mFolder.Install("Printers/Alpha.icm", TestProfiles::Make({"Alpha", cmOutputClass}));
        mFolder.Install("Beta.icc", TestProfiles::Make({"Beta"}));
        mOutside = mFolder.Root() / "Outside.icc";
        TestProfiles::WriteFile(mOutside, TestProfiles::Make({"Outside"}));
        SQuilloryModel::SetDefaultProfile(HORef<MCMProfileRef>(nullptr));
        SVexMessage::sSignature[0] = 0;
        // The fixture's object outlives the events the tests send.
        mPrefs.SetLaziness(false);
    }
    void TearDown() override {
        // A test that stops early may leave the colour matching version at 0, so it is put back
        // here for the next one.
        GestaltTesting::SetColorMatchingVersion(gestaltColorSync25);
        SQuilloryModel::SetDefaultProfile(HORef<MCMProfileRef>(nullptr));
        MacResources::CloseAll();
    }

    // Sets the property through a text descriptor, the form in which a script's value arrives. The
    // assertion ends this helper alone, not the test that called it.
    void SetText(DescType property, const std::string& text) {
        StAEDescriptor value, reply;
        ASSERT_EQ(AECreateDesc(typeChar, text.data(), Size(text.size()), &value), noErr);
        mPrefs.SetAEProperty(property, value, reply);
    }
    // Passes an empty descriptor for the requested type, so the property answers in its own type.
    std::vector<std::string> Get(DescType property) {
        StAEDescriptor value;
        mPrefs.GetAEProperty(property, StAEDescriptor(), value);
        return Texts(value);
    }
    // Turns the path into a file specification and opens the profile as file-based, which gives
    // tests a reference made without looking the profile up by name.
    MCMProfileRef Opened(const std::filesystem::path& path) {
        CMProfileLocation location{};
        Location at;
        EXPECT_EQ(Locations::LocatePath(path.string(), at), noErr);
        location.locType = cmFileBasedProfile;
        at.FillSpec(location.u.fileLoc.spec);
        return MCMProfileRef(location, false);
    }
    // Makes an empty resource fork whose write callback reports success and keeps nothing. What is
    // saved can be read again through the returned number while the fork is open; -1 means
    // failure.
    static SInt16 NewFile() {
        OSErr err = noErr;
        const SInt16 file = MacResources::NewFork(
            3, [](const Bytes&) { return noErr; }, &err);
        EXPECT_NE(file, -1);
        return file;
    }

    TestProfiles::InstalledFolder mFolder;
    std::filesystem::path mAlpha, mOutside;
    // Members are built in the order declared, and mPrefs takes the address of mApp, so mApp has
    // to come first.
    LModelObject mApp;
    Model mPrefs{Model::pPreferences, &mApp};
    // Made with -1 in place of a file number; the tests use it to build and apply records in
    // memory, never to save or restore.
    SPreferences mRecord{SPreferences::kPreferencesID, -1};
};

TEST_F(PreferencesProfiles, AnInstalledProfilesNameMakesItTheDefaultWhichASaveAndRestoreKeep) {
    SetText(Model::pColorProfile, "Alpha");
    EXPECT_EQ(DefaultName(), "Alpha");
    EXPECT_EQ(Get(Model::pColorProfile), (std::vector<std::string>{"text", "Alpha"}));

    // Fields 16 and 17: the identifier's size and the identifier in our form, then field 18.
    const Bytes record = mRecord.BuildRecord();
    // Guards the read of the four-byte size at offset 20, which would otherwise run past a short
    // record.
    ASSERT_GE(record.size(), kProfileAt + 4);
    const UInt32 size = ReadBE32(record.data() + kProfileAt);
    // After the size come the identifier's own bytes and six more for the fields behind it. With
    // no identifier the record is 20 + 4 + 6 = 30 bytes.
    ASSERT_EQ(record.size(), kProfileAt + 4 + size + 6);
    const Bytes identifier(record.begin() + kProfileAt + 4, record.begin() + kProfileAt + 4 + size);
    EXPECT_EQ(identifier, Identifier(Opened(mAlpha)));
    const auto fields = ProfileIdentifier::Read(identifier);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(fields->description, "Alpha");
    EXPECT_EQ(fields->profileClass, cmOutputClass);

    const SInt16 file = NewFile();
    {
        SPreferences saved(SPreferences::kPreferencesID, file);
        // Restoring from the still empty fork must leave Alpha as the default, or the save that
        // follows would have no profile to keep.
        saved.Restore();
        saved.Save();
    }
    // Cleared so that the Alpha found at the end can come only from the fork.
    SQuilloryModel::SetDefaultProfile(HORef<MCMProfileRef>(nullptr));
    SPreferences again(SPreferences::kPreferencesID, file);
    again.Restore();
    EXPECT_EQ(DefaultName(), "Alpha");
}

TEST_F(PreferencesProfiles, AnUnknownNameLeavesNoDefaultProfileAndNoIdentifier) {
    SQuilloryModel::SetDefaultProfile(new MCMProfileRef());
    // Names count case; a printer profile is found by a name of any class.
    for (const char* name : {"alpha", "Gamma", ""}) {
        SCOPED_TRACE(name);
        // Beta is made the default before each name, so the null found afterwards is the work of
        // that name and not left from the round before.
        SetText(Model::pColorProfile, "Beta");
        ASSERT_EQ(DefaultName(), "Beta");
        SetText(Model::pColorProfile, name);
        EXPECT_EQ(SQuilloryModel::GetDefaultProfile(), nullptr);
        EXPECT_EQ(Get(Model::pColorProfile), (std::vector<std::string>{"text", ""}));
    }
    const Bytes record = mRecord.BuildRecord();
    // No default is stored as size 0 with no identifier bytes, and the later fields follow at
    // once.
    ASSERT_EQ(record.size(), kProfileAt + 4 + 6);
    EXPECT_EQ(ReadBE32(record.data() + kProfileAt), 0u);
}

TEST_F(PreferencesProfiles, AStoredIdentifierGivesItsInstalledProfileElseTheSystemProfile) {
    const std::string system = Description(MCMProfileRef());
    const Bytes alpha = Identifier(Opened(mAlpha));
    Bytes pastItsEnd = alpha;
    // Claims 200 characters where the description Alpha has five, so a reader that trusted the
    // length would run beyond the identifier.
    pastItsEnd[kCMIdentifierFixedSize - 1] = 200; // the description's length byte
    struct Case {
        const char* name;
        Bytes identifier;
        // The colour matching version in force while the record is applied; 0 means that there is
        // no colour management.
        SInt32 colorSync;
        std::string profile; // the default profile after the restore
    };
    // An identifier that is damaged or names no installed profile ends in the system profile, not
    // in none. Without colour management the stored identifier is passed over, and the Beta set
    // just before stays.
    const Case cases[] = {
        {"installed", alpha, gestaltColorSync25, "Alpha"},
        {"not installed", Identifier(Opened(mOutside)), gestaltColorSync25, system},
        {"cut short within its fields", Bytes(alpha.begin(), alpha.begin() + 10),
         gestaltColorSync25, system},
        {"description past its end", pastItsEnd, gestaltColorSync25, system},
        {"the old platform's form", Bytes(120, 0x20), gestaltColorSync25, system},
        {"without colour management", alpha, 0, "Beta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no default, BuildRecord writes size 0 at offset 20, which leaves a clean place to
        // put the case's own identifier.
        SQuilloryModel::SetDefaultProfile(HORef<MCMProfileRef>(nullptr));
        // The record is built with the backing store at 0 and the live setting then turned to 1.
        // Reading 0 after ApplyRecord therefore proves that the field was taken from the record.
        SQuilloryPane::SetUseBackingStore(0);
        Bytes record = mRecord.BuildRecord();
        // The size is overwritten and the bytes inserted right behind it, moving the later fields
        // along. For the 10-byte case they start at 34 instead of 24.
        WriteBE32(record.data() + kProfileAt, UInt32(c.identifier.size()));
        record.insert(record.begin() + kProfileAt + 4, c.identifier.begin(), c.identifier.end());
        SQuilloryPane::SetUseBackingStore(1);
        // Beta differs from the other expected results, so a record that was not applied to the
        // profile shows up as Beta.
        SetText(Model::pColorProfile, "Beta");
        GestaltTesting::SetColorMatchingVersion(c.colorSync);
        mRecord.ApplyRecord(record.data(), record.size());
        // Put back before the check, so that DefaultName reads the description with colour
        // management present again.
        GestaltTesting::SetColorMatchingVersion(gestaltColorSync25);
        EXPECT_EQ(DefaultName(), c.profile);
        // The fields after the identifier are read in every case.
        EXPECT_EQ(SQuilloryPane::GetUseBackingStore(), 0);
    }
}

TEST_F(PreferencesProfiles, TheListsAreOneTextForOneNameAndAListForSeveral) {
    // The font registry's fonts are the items of its Font menu.
    const std::vector<std::vector<AppTestSupport::Item>> menus = {{{"Ada"}}, {{"Ada"}, {"Bo"}}};
    const std::vector<std::vector<std::string>> expected = {{"text", "Ada"}, {"list", "Ada", "Bo"}};
    for (std::size_t i = 0; i < menus.size(); ++i) {
        MenusHeadless::Reset();
        OSErr err = noErr;
        const SInt16 fork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(fork, -1);
        // Makes the new fork current before the menu and bar resources are added and the bar is
        // built from them.
        UseResFile(fork);
        AppTestSupport::AddBytes("MENU", 144, AppTestSupport::MenuBytes(144, "Font", menus[i]));
        AppTestSupport::AddBytes("MBAR", 128, AppTestSupport::MenuBarBytes({144}));
        auto* bar = new LMenuBar(128);
        {
            // The registry lives in its own block so that it goes before the bar whose Font menu
            // it was made for; the bar in turn goes before the fork is closed.
            SFontRegistry fonts(144, SFontRegistry::kEmptyTable);
            EXPECT_EQ(Get(Model::pFontNames), expected[i]);
        }
        delete bar;
        CloseResFile(fork);
        MenusHeadless::Reset();
    }

    std::vector<std::string> profiles = Get(Model::pProfileNames);
    // The folder's order is not relied on, so the names are sorted. The first element is the shape
    // word and is left in its place.
    std::sort(profiles.begin() + 1, profiles.end());
    EXPECT_EQ(profiles, (std::vector<std::string>{"list", "Alpha", "Beta"}));
    // With Alpha's file gone, the next request must see the folder as it is now, and the single
    // name left turns the list into a text.
    std::filesystem::remove(mAlpha);
    EXPECT_EQ(Get(Model::pProfileNames), (std::vector<std::string>{"text", "Beta"}));

    // Neither list is a property a script sets or finds among the preferences'.
    EXPECT_FALSE(mPrefs.AEPropertyExists(Model::pFontNames));
    EXPECT_FALSE(mPrefs.AEPropertyExists(Model::pProfileNames));
}

TEST_F(PreferencesProfiles, AllPropertiesComeInTheirOrderAfterTheFrameworksOwn) {
    SetText(Model::pColorProfile, "Beta");
    StAEDescriptor record;
    // The true asks for a record instead of a plain list, so each item carries the keyword of its
    // property.
    ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
    mPrefs.GetImportantAEProperties(record);
    std::vector<DescType> keys;
    SInt32 count = 0;
    ASSERT_EQ(AECountItems(&record, &count), noErr);
    for (SInt32 i = 1; i <= count; ++i) {
        StAEDescriptor item;
        AEKeyword keyword = 0;
        ASSERT_EQ(AEGetNthDesc(&record, i, typeWildCard, &keyword, &item), noErr);
        keys.push_back(keyword);
        if (keyword == Model::pColorProfile) {
            EXPECT_EQ(DataOf(item), "Beta");
        }
    }
    // The comparison covers order as well as content: the class comes first, then the preferences'
    // own properties.
    const std::vector<DescType> expected = {pClass,
                                            Model::pWarnMultiplePages,
                                            Model::pColorProfile,
                                            Model::pWarnReverse,
                                            Model::pNewOnStartup,
                                            Model::pDefaultFont,
                                            Model::pEPSPreview,
                                            Model::pUnits,
                                            Model::pSignature,
                                            Model::pBackingStore};
    EXPECT_EQ(keys, expected);
}

TEST_F(PreferencesProfiles, AGetDataEventReadsBackWhatASetDataEventSet) {
    // Static because the two accessors capture nothing and still need to share the value.
    static SUnitsRegistry::Units units = 0;
    SUnitsRegistry::InstallUnitsValue([] { return units; },
                                      [](SUnitsRegistry::Units u) { units = u; });
    AppModel app;
    // The director has to exist before the first event is sent, as the events below are answered
    // through the app model it is given.
    LModelDirector director(&app);
    // Pascal strings with their length byte first; the expected bytes in the table are the
    // characters without it.
    const UInt8 zed[] = {3, 'Z', 'e', 'd'}, beta[] = {4, 'B', 'e', 't', 'a'};
    // The expected units value is these four bytes as they lie in memory, so the comparison
    // follows the machine's own byte order.
    const UInt32 metric = Model::kMetric;
    struct Case {
        const char* name;
        DescType property;
        DescType type;
        std::string bytes;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"flag", Model::pBackingStore, typeBoolean, std::string(1, '\1'),
         [] { Model::SendAESetProperty(Model::pBackingStore, true, true); }},
        {"signature", Model::pSignature, typeChar, "Zed",
         [&] { Model::SendAESetProperty(Model::pSignature, zed, true); }},
        {"profile", Model::pColorProfile, typeChar, "Beta",
         [&] { Model::SendAESetProperty(Model::pColorProfile, beta, true); }},
        {"units", Model::pUnits, typeEnumerated,
         std::string(reinterpret_cast<const char*>(&metric), 4),
         [] { Model::SendAESetProperty(Model::pUnits, Model::kMetric, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        // The answer must have the same type and bytes whichever value the last argument has.
        for (bool record : {true, false}) {
            StAEDescriptor value;
            EXPECT_EQ(Model::SendAEGetProperty(value, c.property, record), noErr);
            EXPECT_EQ(value.Type(), c.type);
            EXPECT_EQ(DataOf(value), c.bytes);
        }
    }
    // A property the preferences do not have answers the framework's error.
    StAEDescriptor none;
    EXPECT_NE(Model::SendAEGetProperty(none, FourCC("Pzzz"), true), noErr);
    // The app and the director are locals, so the default model is cleared while they still exist.
    // The units accessors are taken out as well, so that later tests do not reach this test's
    // value.
    LModelObject::SetDefaultModel(nullptr);
    SUnitsRegistry::InstallUnitsValue(nullptr, nullptr);
}

} // namespace
