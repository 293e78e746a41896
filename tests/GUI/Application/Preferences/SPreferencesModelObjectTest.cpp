// The preferences object's properties as set-data and get-data events reach them, and the
// specifier its set events name.

#include "GUI/Application/Preferences/SPreferencesModelObject.h"

#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Model = SPreferencesModelObject;

// The lambdas installed in SetUp capture nothing, so the values they read and write have to live
// at namespace scope rather than in the fixture. They outlast a test, which is why SetUp puts them
// back to zero.
SUnitsRegistry::Units gUnits = 0;
bool gNewOnStartup = false;

// The property values sit in statics of several classes, not in the preferences object, so a fresh
// object alone would not isolate one test from the next.
class PreferencesObject : public testing::Test {
protected:
    void SetUp() override {
        gUnits = 0;
        gNewOnStartup = false;
        // Units reach the registry through this getter and setter pair, so a test sees what a set
        // event stored by looking at gUnits.
        SUnitsRegistry::InstallUnitsValue([] { return gUnits; },
                                          [](SUnitsRegistry::Units u) { gUnits = u; });
        Model::InstallNewOnStartup([] { return gNewOnStartup; },
                                   [](bool on) { gNewOnStartup = on; });
        SEps::sPICTPreview = 0;
        SQuilloryPane::SetUseBackingStore(0);
        SPrintRegistry::SetNeverWarnAboutReverse(0);
        SPrintRegistry::SetNeverWarnAboutMultiplePages(0);
        // The signature is a Pascal string with its length in byte 0. A zero there empties it,
        // whatever characters follow.
        SVexMessage::sSignature[0] = 0;
    }
    void TearDown() override {
        // The hooks are taken out again so that later tests in the same program do not write to
        // this file's variables.
        SUnitsRegistry::InstallUnitsValue(nullptr, nullptr);
        Model::InstallNewOnStartup(nullptr, nullptr);
    }

    // Sends the bytes down the path of a set-data event. A failed ASSERT_EQ returns from this
    // helper alone, not from the test that called it.
    void Set(DescType property, DescType type, const std::string& bytes) {
        StAEDescriptor value, reply;
        ASSERT_EQ(AECreateDesc(type, bytes.data(), Size(bytes.size()), &value), noErr);
        mPrefs.SetAEProperty(property, value, reply);
    }
    // Asks for the data size first and makes the string that long before copying, so a result of
    // any length fits. An exception from GetAEProperty passes through to the caller, which the
    // unknown-property test relies on.
    std::string Get(DescType property, DescType* outType = nullptr) {
        StAEDescriptor value;
        mPrefs.GetAEProperty(property, StAEDescriptor(), value);
        std::string bytes(size_t(AEGetDescDataSize(&value)), '\0');
        AEGetDescData(&value, bytes.data(), Size(bytes.size()));
        if (outType) *outType = value.Type();
        return bytes;
    }
    // Copies the code in the machine's own byte order, so the result compares equal to the raw
    // descriptor bytes that Get returns.
    static std::string Code(UInt32 code) {
        std::string bytes(4, '\0');
        std::memcpy(bytes.data(), &code, 4);
        return bytes;
    }

    // Must be declared before mPrefs, which is given its address: members are built in this order
    // and destroyed in reverse, so the container outlives the object in it.
    LModelObject mApp;
    Model mPrefs{Model::pPreferences, &mApp};
};

struct FlagCase {
    const char* name;
    DescType property;
    bool (*held)(); // the flag's owner, as the property reads it
};

class FlagProperties : public PreferencesObject, public testing::WithParamInterface<FlagCase> {};

// Setting both values guarantees a real change whatever SetUp left. The EPS preview starts at 0
// and changes on the first round; a warning starts on, as its never-warn flag is 0, and changes on
// the second.
TEST_P(FlagProperties, SetAndGetTheirOwnersFlag) {
    const FlagCase& c = GetParam();
    EXPECT_TRUE(mPrefs.AEPropertyExists(c.property));
    for (bool on : {true, false}) {
        // A Boolean descriptor carries one byte, 1 or 0, and the read below must give back exactly
        // that byte.
        Set(c.property, typeBoolean, std::string(1, on ? '\1' : '\0'));
        EXPECT_EQ(c.held(), on);
        DescType type = 0;
        EXPECT_EQ(Get(c.property, &type), std::string(1, on ? '\1' : '\0'));
        EXPECT_EQ(type, typeBoolean);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SPreferencesModelObject, FlagProperties,
    testing::Values(
        FlagCase{"backing store", Model::pBackingStore,
                 [] { return SQuilloryPane::GetUseBackingStore() != 0; }},
        FlagCase{"EPS preview", Model::pEPSPreview, [] { return SEps::sPICTPreview != 0; }},
        FlagCase{"new project at start up", Model::pNewOnStartup, [] { return gNewOnStartup; }},
        // The warnings are the negations of the never-warn flags.
        FlagCase{"warn about multiple pages", Model::pWarnMultiplePages,
                 [] { return SPrintRegistry::NeverWarnAboutMultiplePages() == 0; }},
        FlagCase{"warn about reverse printing", Model::pWarnReverse,
                 [] { return SPrintRegistry::NeverWarnAboutReverse() == 0; }}),
    DescribedCaseName());

TEST_F(PreferencesObject, UnitsAreMetricOnlyForKmet) {
    Set(Model::pUnits, typeEnumerated, Code(Model::kMetric));
    EXPECT_EQ(gUnits, 1u);
    EXPECT_EQ(Get(Model::pUnits), Code(Model::kMetric));
    // Metric was set first, so the fall to 0 shows that an unknown code is taken as English and
    // not ignored. Reading back then gives kEnglish, not the code that was sent.
    Set(Model::pUnits, typeEnumerated, Code(FourCC("Kxyz")));
    EXPECT_EQ(gUnits, 0u);
    EXPECT_EQ(Get(Model::pUnits), Code(Model::kEnglish));
}

TEST_F(PreferencesObject, TheSignatureKeepsAtMost255Characters) {
    Set(Model::pSignature, typeChar, "Ada");
    EXPECT_EQ(Get(Model::pSignature), "Ada");
    Set(Model::pSignature, typeChar, std::string(300, 'x'));
    // The length byte can hold no more than 255. Without the limit, 300 would wrap to 300 - 256 =
    // 44 and the signature would read back as 44 characters.
    EXPECT_EQ(SVexMessage::sSignature[0], 255);
    EXPECT_EQ(Get(Model::pSignature), std::string(255, 'x'));
}

// An empty list stands where a Boolean is wanted. The test fixes that setting it throws, but not
// which error is thrown.
TEST_F(PreferencesObject, AValueOfTheWrongKindChangesNothing) {
    StAEDescriptor list, reply;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    EXPECT_ANY_THROW(mPrefs.SetAEProperty(Model::pEPSPreview, list, reply));
    EXPECT_EQ(SEps::sPICTPreview, 0);
    // A property the preferences do not have is the framework's unknown property.
    EXPECT_FALSE(mPrefs.AEPropertyExists(FourCC("Pzzz")));
    EXPECT_THROWS_CODE(Get(FourCC("Pzzz")), errAEUnknownObjectType);
}

// A property specifier is nested: its key data is the property's code, and its container is a
// second specifier whose key data is pPreferences. The test opens both levels.
TEST_F(PreferencesObject, SetEventsNameThePropertyOfTheApplicationsPreferences) {
    StAEDescriptor specifier, record, key, container, containerKey;
    Model::MakePropertySpecifier(specifier, Model::pSignature);
    // The specifier is turned into a record so that its parts can be fetched by keyword. The
    // container gets the same treatment below by being asked for as typeAERecord.
    ASSERT_EQ(AECoerceDesc(&specifier, typeAERecord, &record), noErr);
    ASSERT_EQ(AEGetKeyDesc(&record, keyAEKeyData, typeType, &key), noErr);
    DescType code = 0;
    AEGetDescData(&key, &code, sizeof code);
    EXPECT_EQ(code, Model::pSignature);
    ASSERT_EQ(AEGetKeyDesc(&record, keyAEContainer, typeAERecord, &container), noErr);
    ASSERT_EQ(AEGetKeyDesc(&container, keyAEKeyData, typeType, &containerKey), noErr);
    AEGetDescData(&containerKey, &code, sizeof code);
    EXPECT_EQ(code, Model::pPreferences);
}

} // namespace
