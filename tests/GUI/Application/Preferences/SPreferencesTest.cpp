// The preferences record: records of every stored version read field by field into the classes
// that hold the values, records cut short or damaged, the record a save writes and its round
// trip, and the restore and save through a preferences file (no save before a restore).

#include "GUI/Application/Preferences/SPreferences.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexMessage.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// Byte 0 gives the length and the text starts at byte 1; there is no terminating zero to rely on.
std::string Signature() {
    return std::string(reinterpret_cast<const char*>(SVexMessage::sSignature + 1),
                       SVexMessage::sSignature[0]);
}

// The text must be at most 255 characters, since its size has to fit the one length byte.
void SetSignature(const std::string& text) {
    SVexMessage::sSignature[0] = UInt8(text.size());
    std::memcpy(SVexMessage::sSignature + 1, text.data(), text.size());
}

// Every value the record carries, set to defaults that differ from the full record's.
void SetDefaults(SPreferences& prefs) {
    SQuilloryModel::SetNewCardType(0);
    SQuilloryModel::SetNewMonth(SQuilloryModel::March);
    SQuilloryModel::SetNewYear(2000);
    SQuilloryModel::SetNewDocUnits(SQuilloryModel::Inches);
    SEps::sPICTPreview = 0;
    SetSignature("Default");
    // These two flags and the backing store start at 1 because FullRecord stores 0 for them; the
    // printing flags start at 0 because it stores 1. A default equal to the stored value would
    // make a field look applied when it was not read.
    SPrintRegistry::SetNeverWarnAboutReverse(1);
    SPrintRegistry::SetNeverWarnAboutMultiplePages(1);
    SPrintRegistry::SetReducedColor(0);
    SPrintRegistry::SetUseBandedPrinting(0);
    SPrintRegistry::SetDefaultUseAlternatePrinting(0);
    SPrintRegistry::SetDefaultUsePrintersMargins(0);
    SQuilloryPane::SetUseBackingStore(1);
    SQuilloryModel::SetDefaultProfile(HORef<MCMProfileRef>(nullptr));
    prefs.Kept() = SPreferences::KeptValues{};
}

// Where the profile's size sits in FullRecord: after the project type and the never-warn flag.
constexpr std::size_t kProfileAt = 11 + 5 + 4 + 7;

// The record with the identifier of the profile in place of FullRecord's three bytes.
Bytes WithIdentifierOf(Bytes record, const MCMProfileRef& profile) {
    // The identifier's length is known only at run time. It replaces the three bytes at 31 to 33,
    // behind the four-byte size at 27, so the fields after the profile shift by size - 3.
    UInt32 size = profile.GetIdentifierSize();
    Bytes identifier(size);
    profile.CreateIdentifier(size, identifier.data());
    WriteBE32(record.data() + kProfileAt, size);
    record.erase(record.begin() + kProfileAt + 4, record.begin() + kProfileAt + 7);
    record.insert(record.begin() + kProfileAt + 4, identifier.begin(), identifier.end());
    return record;
}

// A record with every field set apart from the defaults, under the version given.
Bytes FullRecord(SInt16 version = 14, UInt8 reserved = 9) {
    // Numbers are big-endian: 0x07EF is the year 2031. The month counts from zero, so 7 is August.
    // Index 9 holds the units and index 10 the EPS preview. A version of -2 becomes 0xFF, 0xFE,
    // and 300 becomes 0x01, 0x2C.
    Bytes b = {UInt8(UInt16(version) >> 8), UInt8(version), 0, 5, 7, 0x07, 0xEF, 1, 0, 1, 1};
    // Both strings are a length byte followed by their characters, so the font name takes 5 bytes
    // and the signature 4.
    b.insert(b.end(), {4, 'S', 'e', 'r', 'f'});
    b.insert(b.end(), {3, 'S', 'a', 'm'});
    // Start-up flag, reserved byte, four-byte project type and the never-warn flag for reverse
    // printing: the 7 bytes between the signature and the profile size.
    b.insert(b.end(), {0, reserved, 'T', 'E', 'S', 'T', 0});
    b.insert(b.end(), {0, 0, 0, 3, 0xA1, 0xA2, 0xA3});
    // The one-byte flags that versions 8 to 13 added, in that order. They bring the record to 40
    // bytes.
    b.insert(b.end(), {0, 1, 1, 1, 1, 0});
    return b;
}

// A field of the record: the first stored version that has it and whether its value (from
// FullRecord) reached its holder.
struct Field {
    const char* name;
    SInt16 since;
    std::function<bool(const SPreferences&)> applied;
};

// The entries follow the order of versions, and Applied and FieldsUpTo both walk them in this
// order, so their results can be compared as plain vectors. A new entry needs a test that is false
// after SetDefaults, or it counts as applied before anything is read.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"card type", 1, [](auto&) { return SQuilloryModel::NewCardType() == 5; }},
        {"month", 1, [](auto&) { return SQuilloryModel::NewMonth() == SQuilloryModel::August; }},
        {"year", 1, [](auto&) { return SQuilloryModel::NewYear() == 2031; }},
        {"play sounds", 1, [](auto& p) { return p.Kept().playSounds == 1; }},
        {"units", 3,
         [](auto&) { return SQuilloryModel::NewDocUnits() == SQuilloryModel::Centimetres; }},
        {"EPS preview", 3, [](auto&) { return SEps::sPICTPreview == 1; }},
        {"font name", 3, [](auto& p) { return p.Kept().defaultFontName == "Serf"; }},
        {"signature", 3, [](auto&) { return Signature() == "Sam"; }},
        {"new at start-up", 3, [](auto& p) { return p.Kept().newOnStartup == 0; }},
        {"project type", 5, [](auto& p) { return p.Kept().defaultProjectType == FourCC("TEST"); }},
        {"never warn reverse", 6,
         [](auto&) { return SPrintRegistry::NeverWarnAboutReverse() == 0; }},
        // Bytes that are no identifier name the system profile.
        {"profile", 7, [](auto&) { return SQuilloryModel::GetDefaultProfile() != nullptr; }},
        {"never warn pages", 8,
         [](auto&) { return SPrintRegistry::NeverWarnAboutMultiplePages() == 0; }},
        {"reduced colour", 9, [](auto&) { return SPrintRegistry::ReducedColor() == 1; }},
        {"alternate printing", 10,
         [](auto&) { return SPrintRegistry::DefaultUseAlternatePrinting() == 1; }},
        {"printer's margins", 11,
         [](auto&) { return SPrintRegistry::DefaultUsePrintersMargins() == 1; }},
        {"banded printing", 12, [](auto&) { return SPrintRegistry::UseBandedPrinting() == 1; }},
        {"backing store", 13, [](auto&) { return SQuilloryPane::GetUseBackingStore() == 0; }},
    };
    return fields;
}

class PreferencesTest : public ::testing::Test {
protected:
    // Runs after mPrefs is constructed, which matters: the constructor itself sets the month, year
    // and units from the machine, and these defaults have to replace them.
    void SetUp() override { SetDefaults(mPrefs); }
    void TearDown() override {
        MacResources::CloseAll();
        // The values are statics of other classes, so they are put back for whichever test runs
        // next.
        SetDefaults(mPrefs);
    }

    // The fields applied now, by name.
    std::vector<std::string> Applied() const { return Applied(mPrefs); }
    // Takes the object as an argument because the values in Kept belong to one SPreferences; the
    // file tests build their own and cannot use mPrefs.
    static std::vector<std::string> Applied(const SPreferences& prefs) {
        std::vector<std::string> names;
        for (const Field& f : Fields())
            if (f.applied(prefs)) names.push_back(f.name);
        return names;
    }
    // The fields of versions up to the one given.
    static std::vector<std::string> FieldsUpTo(SInt16 version) {
        // Version 0 gives an empty list. A version that added no field gives the list of the one
        // before: 2 gives that of 1, 4 that of 3, and 14 that of 13.
        std::vector<std::string> names;
        for (const Field& f : Fields())
            if (f.since <= version) names.push_back(f.name);
        return names;
    }

    // The file number -1 means no resource file; tests with this object hand their bytes straight
    // to ApplyRecord.
    SPreferences mPrefs{SPreferences::kPreferencesID, -1};
};

struct VersionCase {
    const char* name;
    SInt16 version;
    // The fields a record of that version gives; the rest keep their defaults.
    SInt16 readsAsVersion;
};

class StoredVersionTest : public PreferencesTest,
                          public ::testing::WithParamInterface<VersionCase> {};

// The record has the full set of bytes whatever its version says, so a field read too early would
// find a valid value and show up in Applied. For version 2, just the four fields of version 1 may
// appear.
TEST_P(StoredVersionTest, ReadsTheFieldsOfItsVersion) {
    const VersionCase& c = GetParam();
    const Bytes record = FullRecord(c.version);
    // A record holds only the fields of its version; the bytes after them are never read.
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(Applied(), FieldsUpTo(c.readsAsVersion));
}

// The negative case needs the version to be read as signed: -2 taken as unsigned would be 65534
// and count as a later version. The case 300 needs both bytes, as its low byte alone is 44.
INSTANTIATE_TEST_SUITE_P(
    Versions, StoredVersionTest,
    ::testing::Values(VersionCase{"negative", -2, 0}, VersionCase{"zero", 0, 0},
                      VersionCase{"v1", 1, 1}, VersionCase{"v2", 2, 2}, VersionCase{"v3", 3, 3},
                      VersionCase{"v4", 4, 4}, VersionCase{"v5", 5, 5}, VersionCase{"v6", 6, 6},
                      VersionCase{"v7", 7, 7}, VersionCase{"v8", 8, 8}, VersionCase{"v9", 9, 9},
                      VersionCase{"v10", 10, 10}, VersionCase{"v11", 11, 11},
                      VersionCase{"v12", 12, 12}, VersionCase{"v13", 13, 13},
                      VersionCase{"v14", 14, 14}, VersionCase{"later version", 300, 14}),
    DescribedCaseName());

// The 8 bytes end exactly at the play sounds flag. Reading one byte further would throw eofErr, so
// this also shows that nothing past version 1's fields is asked for.
TEST_F(PreferencesTest, AVersionOneRecordOfOnlyItsFieldsReads) {
    const Bytes record = {0, 1, 0, 5, 7, 0x07, 0xEF, 1};
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(Applied(), FieldsUpTo(1));
}

TEST_F(PreferencesTest, EveryCutShortRecordStopsWithEndOfFile) {
    const Bytes record = FullRecord();
    // Tries the lengths 0 to 39 of the 40-byte record, so the cut falls inside numbers, strings
    // and the profile as well as between fields.
    for (std::size_t size = 0; size < record.size(); ++size) {
        SetDefaults(mPrefs);
        EXPECT_THROWS_CODE(mPrefs.ApplyRecord(record.data(), size), eofErr);
    }
    // The cut records left some values applied. Clearing them makes the list below the work of the
    // full read alone.
    SetDefaults(mPrefs);
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(Applied(), FieldsUpTo(14));
}

// A failed read is not undone: values already handed to their holders stay. The units and font
// name were within the 20 bytes too, but were not yet handed on.
TEST_F(PreferencesTest, ACutAfterTheSignatureKeepsWhatWasRead) {
    const Bytes record = FullRecord();
    // Version to signature: 11 fixed bytes, the font name (5) and the signature (4).
    EXPECT_THROWS_CODE(mPrefs.ApplyRecord(record.data(), 20), eofErr);
    // The units and the font go to their holders only after the start-up flag.
    EXPECT_EQ(Applied(), (std::vector<std::string>{"card type", "month", "year", "play sounds",
                                                   "EPS preview", "signature"}));
}

TEST_F(PreferencesTest, ANegativeProfileSizeStopsTheRead) {
    Bytes record = FullRecord();
    // Turns the size 3 into 0xFF000003, which is negative as a signed number. The error is
    // paramErr rather than eofErr, so the size is rejected as such and not taken for a very long
    // profile.
    record[kProfileAt] = 0xFF;
    EXPECT_THROWS_CODE(mPrefs.ApplyRecord(record.data(), record.size()), paramErr);
    EXPECT_EQ(Applied(), FieldsUpTo(6));
}

TEST_F(PreferencesTest, AMonthOutsideTheYearKeepsTheDefault) {
    // Valid months are 0 to 11, so 12 is the first one outside. 0x80 and 0xFF are negative when
    // taken as signed bytes and would pass a check of the upper bound alone.
    for (UInt8 month : {UInt8(12), UInt8(0x80), UInt8(0xFF)}) {
        Bytes record = FullRecord();
        record[4] = month;
        mPrefs.ApplyRecord(record.data(), record.size());
        EXPECT_EQ(SQuilloryModel::NewMonth(), SQuilloryModel::March) << int(month);
    }
}

TEST_F(PreferencesTest, UnknownUnitsKeepTheDefault) {
    Bytes record = FullRecord();
    // Units are 0 for inches or 1 for centimetres; 2 is the first unknown value. It does not stop
    // the read with an error.
    record[9] = 2;
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(SQuilloryModel::NewDocUnits(), SQuilloryModel::Inches);
}

// The record is read with 9 in the reserved byte and written with 0 there. No type registry exists
// in this test, so the project type TEST is kept as read and written back.
TEST_F(PreferencesTest, ReadThenWrittenGivesTheSameRecordWithAZeroReservedByte) {
    // Bytes of another form than an identifier give the system profile, whose identifier
    // is written.
    const Bytes record = FullRecord();
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(mPrefs.BuildRecord(), WithIdentifierOf(FullRecord(14, 0), MCMProfileRef()));
}

// An empty string still takes its length byte and a missing profile still takes its four-byte
// size, which gives 11 + 2 + 7 + 10 = 30 bytes. The values 0xFE and 0x1234 show the byte order of
// the card type and the year.
TEST_F(PreferencesTest, EmptyStringsAndNoProfileGiveTheShortestLayout) {
    SetSignature("");
    SQuilloryModel::SetNewCardType(0xFE);
    SQuilloryModel::SetNewYear(0x1234);
    const Bytes expected = {0, 14, 0, 0xFE, 2, 0x12, 0x34, 0, 0, 0, 0,
                            // font name, signature
                            0, 0,
                            // field 12 at offset 13: start-up, reserved, type, never warn
                            1, 0, 0, 0, 0, 0, 1,
                            // no profile: its size 0 directly followed by field 18
                            0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(mPrefs.BuildRecord(), expected);
}

TEST_F(PreferencesTest, AZeroProfileSizeClearsTheDefaultProfile) {
    // A profile has to be set first; the default is already null after SetUp, and clearing it
    // would not be visible.
    SQuilloryModel::SetDefaultProfile(new MCMProfileRef());
    Bytes record = FullRecord();
    // Index 30 is the low byte of the size, so 3 becomes 0. The three profile bytes then have to
    // go as well, or the flags after them would be read from the wrong place.
    record[kProfileAt + 3] = 0;
    record.erase(record.begin() + kProfileAt + 4, record.begin() + kProfileAt + 7);
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(SQuilloryModel::GetDefaultProfile(), nullptr);
    // The backing store is the record's last byte. That its 0 arrives shows the read went on
    // directly after the zero size and stayed in step.
    EXPECT_EQ(SQuilloryPane::GetUseBackingStore(), 0);
}

TEST_F(PreferencesTest, TheStoredProjectTypeBecomesTheDefaultWhenTheRegistryKnowsIt) {
    // RegisterModelTypes is given no registry, so this one has to exist before the call.
    SModelTypeRegistry registry;
    RegisterModelTypes();
    const SModelType* greeting = registry.GetDefaultType();
    ASSERT_NE(greeting, nullptr);
    // Offset 22: past the fixed bytes, the two strings, the start-up flag and the reserved byte.
    // It also fits the records built below, because the strings read in are written back at the
    // same lengths.
    const std::size_t at = 11 + 5 + 4 + 2;
    Bytes record = FullRecord();
    // A type the registry does not know leaves the default, and the save writes the default's.
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(registry.GetDefaultType(), greeting);
    EXPECT_EQ(ReadBE32(mPrefs.BuildRecord().data() + at), greeting->GetFileType());

    const SModelType* calendar = registry.GetModelType(FourCC("BMCL"));
    ASSERT_NE(calendar, nullptr);
    // With a type the registry knows, reading the record changes the registry's default, and the
    // save takes the type from there.
    WriteBE32(record.data() + at, FourCC("BMCL"));
    mPrefs.ApplyRecord(record.data(), record.size());
    EXPECT_EQ(registry.GetDefaultType(), calendar);
    EXPECT_EQ(ReadBE32(mPrefs.BuildRecord().data() + at), FourCC("BMCL"));
}

// The fixture's mPrefs already exists, so the inner object takes over as ThePreferences. Its
// destruction leaves null there and does not bring mPrefs back.
TEST_F(PreferencesTest, ConstructionRegistersAndTakesTheDateAndUnits) {
    {
        SPreferences prefs(SPreferences::kPreferencesID, -1);
        EXPECT_EQ(SPreferences::ThePreferences(), &prefs);
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Both sides count months from zero, while tm_year counts from 1900. The units depend on
        // the machine's settings, so either valid value, 0 or 1, is accepted.
        EXPECT_EQ(UInt32(SQuilloryModel::NewMonth()), UInt32(local.tm_mon));
        EXPECT_EQ(SQuilloryModel::NewYear(), UInt16(local.tm_year + 1900));
        EXPECT_LE(UInt32(SQuilloryModel::NewDocUnits()), 1u);
    }
    EXPECT_EQ(SPreferences::ThePreferences(), nullptr);
}

// Restore and save through resource files held in memory.
class PreferencesFileTest : public PreferencesTest {
protected:
    // The callback that would store the fork's bytes reports success and drops them, so nothing
    // reaches the disk. The new file becomes the current resource file, which the tests below
    // depend on.
    SInt16 NewFile() {
        OSErr err = noErr;
        const SInt16 file = MacResources::NewFork(
            3, [](const Bytes&) { return noErr; }, &err);
        EXPECT_NE(file, -1);
        return file;
    }
    static void AddRecord(SInt16 file, const Bytes& bytes) {
        const SInt16 before = CurResFile();
        // AddResource puts the handle in the current file, so that file is switched for the call
        // and put back afterwards. From then on the resource map owns the handle, and it must not
        // be disposed here.
        UseResFile(file);
        Handle h = NewHandle(Size(bytes.size()));
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, SPreferences::sResType, SPreferences::kPreferencesID, nullptr);
        ASSERT_EQ(ResError(), noErr);
        UseResFile(before);
    }
    static Bytes Stored(SInt16 file) {
        const SInt16 before = CurResFile();
        UseResFile(file);
        // Get1Resource looks in the current file alone, so a record in another open file is not
        // mistaken for this one's. No record gives an empty vector.
        Handle h = Get1Resource(SPreferences::sResType, SPreferences::kPreferencesID);
        UseResFile(before);
        if (h == nullptr) return {};
        const auto* p = reinterpret_cast<const UInt8*>(*h);
        // Returns a copy, so a later save that changes the resource does not change bytes a test
        // already took.
        return Bytes(p, p + GetHandleSize(h));
    }
};

TEST_F(PreferencesFileTest, NoRecordKeepsTheDefaultsAndTheFirstSaveWritesAFullRecord) {
    const SInt16 file = NewFile();
    SPreferences prefs(SPreferences::kPreferencesID, file);
    // Needed after construction, which has just set the month, year and units from the machine.
    SetDefaults(prefs);
    prefs.Restore();
    // Finding no record still counts as a restore; otherwise the first save into a new file would
    // be refused.
    EXPECT_TRUE(prefs.WasRestored());
    EXPECT_EQ(SQuilloryModel::NewYear(), 2000);
    prefs.Save();
    const Bytes saved = Stored(file);
    EXPECT_EQ(saved, prefs.BuildRecord());
    ASSERT_GE(saved.size(), 2u);
    EXPECT_EQ(saved[1], 14);
}

TEST_F(PreferencesFileTest, RestoreAppliesTheStoredRecordAndSaveReplacesIt) {
    const SInt16 file = NewFile();
    AddRecord(file, FullRecord(8));
    // Opening a second file makes it current, so the CurResFile checks below can tell whether
    // Restore and Save put back the file they found.
    const SInt16 other = NewFile();
    SPreferences prefs(SPreferences::kPreferencesID, file);
    SetDefaults(prefs);
    prefs.Restore();
    EXPECT_EQ(CurResFile(), other);
    EXPECT_EQ(Applied(prefs), FieldsUpTo(8));
    SQuilloryModel::SetNewYear(1999);
    prefs.Save();
    EXPECT_EQ(CurResFile(), other);
    // Puts the year back to 2000, so the 1999 seen after the second restore can only come from the
    // saved record.
    SetDefaults(prefs);
    prefs.Restore();
    EXPECT_EQ(SQuilloryModel::NewYear(), 1999);
    // The version 8 record has been replaced by a full one with the later flags, and its three
    // profile bytes by the system profile's identifier.
    EXPECT_EQ(Stored(file).size(), WithIdentifierOf(FullRecord(), MCMProfileRef()).size());
}

// Without this rule, a program that quits before its restore would write its defaults over the
// user's stored values.
TEST_F(PreferencesFileTest, NothingIsSavedBeforeARestore) {
    const SInt16 file = NewFile();
    AddRecord(file, FullRecord());
    SPreferences prefs(SPreferences::kPreferencesID, file);
    SetDefaults(prefs);
    prefs.Save();
    EXPECT_FALSE(prefs.WasRestored());
    EXPECT_EQ(Stored(file), FullRecord());
}

TEST_F(PreferencesFileTest, AFileThatCannotBeUsedIsNeitherRestoredNorSaved) {
    // This file is open and current but is not the one the preferences were given. With -1 as
    // their file, they must not fall back to writing here.
    const SInt16 file = NewFile();
    SPreferences prefs(SPreferences::kPreferencesID, -1);
    SetDefaults(prefs);
    prefs.Restore();
    EXPECT_FALSE(prefs.WasRestored());
    EXPECT_EQ(CurResFile(), file);
    prefs.Save();
    EXPECT_TRUE(Stored(file).empty());
}

TEST_F(PreferencesFileTest, ADamagedRecordIsLoggedKeptAsFarAsReadAndSavedAfresh) {
    const SInt16 file = NewFile();
    Bytes damaged = FullRecord();
    // 20 bytes end right after the signature, so the read fails at the start-up flag.
    damaged.resize(20);
    AddRecord(file, damaged);
    SPreferences prefs(SPreferences::kPreferencesID, file);
    SetDefaults(prefs);
    // The log is looked for in Documents under the home folder, so the temporary home must be in
    // place before error reporting starts.
    TemporaryHome home("bm-prefs");
    CReportError::InitErrorReporting();
    EXPECT_NO_THROW(prefs.Restore());
    CReportError::TerminateErrorReporting();
    std::ifstream log(home.Home() / "Documents" / "BMErrorLog.txt", std::ios::binary);
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("SPreferences.cpp"), std::string::npos) << text.str();
    // The log names the error by number: -39 is eofErr, the code the cut-short record raises.
    EXPECT_NE(text.str().find("-39"), std::string::npos) << text.str();
    EXPECT_EQ(CurResFile(), file);
    EXPECT_EQ(Signature(), "Sam");
    // A damaged record still counts as restored, so the next save replaces it with a whole one
    // instead of leaving the damage in the file for good.
    EXPECT_TRUE(prefs.WasRestored());
    prefs.Save();
    EXPECT_EQ(Stored(file), prefs.BuildRecord());
}

// The Resource Manager searches from the current file back through those opened before it. The
// preferences file has no record, so the restore finds the one in the application's file, which
// must be opened first.
TEST_F(PreferencesFileTest, ADefaultRecordComesFromAFileOpenedBeforeAndIsNotOverwritten) {
    const SInt16 application = NewFile();
    AddRecord(application, FullRecord(3));
    const SInt16 file = NewFile();
    SPreferences prefs(SPreferences::kPreferencesID, file);
    SetDefaults(prefs);
    prefs.Restore();
    EXPECT_EQ(Signature(), "Sam");
    prefs.Save();
    // The save goes to the preferences file alone; the record that supplied the defaults keeps its
    // version 3 bytes.
    EXPECT_EQ(Stored(application), FullRecord(3));
    EXPECT_EQ(Stored(file), prefs.BuildRecord());
}

} // namespace
