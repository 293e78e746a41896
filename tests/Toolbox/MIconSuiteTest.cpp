/*
 * Builds icon suites from resource families and from files, and checks which icons they hold, how
 * they draw and what the constructor throws when there is nothing to hold. The application's
 * resources are opened before each test. Files get a type and creator of the tests' own, under
 * which icons are put into the desktop database and found again when a suite is made for the file.
 * The database is reset after each test, so that entries do not carry over to the next one.
 */
#include "Toolbox/MIconSuite.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MDesktopDBInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include <vector>

namespace {

using namespace ToolboxFileTest;

constexpr OSType kType = FourCC("BMtt");
constexpr OSType kCreator = FourCC("BMkr");

class IconSuiteTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        OpenApplicationResources();
    }
    void TearDown() override {
        // The volume is looked up through the work folder, so this comes before the base class's
        // teardown.
        MDesktopDB(Folder(Work()).Volume()).Reset();
        FileTest::TearDown();
    }
    // A file of the test's type and creator.
    MFileSpec Document() {
        WriteFile(Work() / "card.bm", "card");
        MFileSpec spec = In(Work(), "card.bm");
        FInfo info{};
        EXPECT_EQ(FSpGetFInfo(&spec, &info), noErr);
        // The rest of the Finder information is written back as it was read.
        info.fdType = kType;
        info.fdCreator = kCreator;
        EXPECT_EQ(FSpSetFInfo(&spec, &info), noErr);
        return spec;
    }
    // An icon counts as present only if the call succeeds and also gives a handle, so a null icon
    // with noErr counts as missing.
    static bool Has(const MIconSuite& suite, ResType type) {
        Handle icon = nullptr;
        return GetIconFromSuite(&icon, suite, type) == noErr && icon != nullptr;
    }
};

TEST_F(IconSuiteTest, ResourceSuitesDrawTheirIcon) {
    MIconSuite document(-4000, kSelectorAllAvailableData, true);
    EXPECT_TRUE(Has(document, FourCC("ICN#")));
    EXPECT_TRUE(Has(document, FourCC("ics#")));
    EXPECT_FALSE(Has(document, FourCC("icl8")));
    TestWorld world({0, 0, 40, 40});
    document.Draw({4, 4, 36, 36}, kAlignAbsoluteCenter, kTransformNone);
    // The generic document: a black frame, white inside, nothing outside its mask.
    EXPECT_EQ(world.At(20, 20), kWhitePixel);
    // The icon is 32 by 32 and so is the rectangle, so nothing is scaled: icon column 6 lands on 4
    // + 6 = 10. Column 2 is outside the mask and keeps the world's white.
    EXPECT_EQ(world.At(4 + 6, 20), kBlackPixel);
    EXPECT_EQ(world.At(4 + 2, 20), kWhitePixel);
    for (SInt16 id : {SInt16(-3992), SInt16(-3999), SInt16(128)})
        EXPECT_NO_THROW(MIconSuite(id, kSelectorAllAvailableData, true)) << id;
    // An id with no icons at all throws instead of giving an empty suite.
    EXPECT_THROWS_CODE(MIconSuite(1234, kSelectorAllAvailableData, true), resNotFound);
}

// Suites of one family share its resource icons: one that goes leaves the other whole.
TEST_F(IconSuiteTest, SuitesOfOneFamilyLiveSideBySide) {
    // Held by a pointer so that it can be destroyed while the second suite is still alive.
    auto first = std::make_unique<MIconSuite>(-3999, kSelectorAllAvailableData, true);
    MIconSuite second(-3999, kSelectorAllAvailableData, true);
    first.reset();
    Handle icon = nullptr;
    ASSERT_EQ(GetIconFromSuite(&icon, second, FourCC("ICN#")), noErr);
    // A 32 by 32 icon of one bit takes 128 bytes, and its mask as many again.
    EXPECT_EQ(GetHandleSize(icon), 256);
    TestWorld world({0, 0, 40, 40});
    EXPECT_NO_THROW(second.Draw({4, 4, 36, 36}, kAlignAbsoluteCenter, kTransformNone));
}

TEST_F(IconSuiteTest, FileSuiteTakesWhatTheDatabaseHas) {
    MFileSpec file = Document();
    MDesktopDB database(file.vRefNum);
    // 16 by 16 pixels of one bit are 32 bytes, doubled by the mask.
    std::vector<UInt8> small(64, 0xFF);
    database.AddIcon(small.data(), 64, 4, kType, kCreator); // 'ics#'
    // Three depths are asked for and one is there: the missing ones are left out without an error.
    MIconSuite smallOnly(file, kSelectorSmall1Bit | kSelectorSmall4Bit | kSelectorSmall8Bit);
    EXPECT_TRUE(Has(smallOnly, FourCC("ics#")));
    EXPECT_FALSE(Has(smallOnly, FourCC("ICN#")));
    EXPECT_FALSE(Has(smallOnly, FourCC("icl8")));
    Handle icon = nullptr;
    GetIconFromSuite(&icon, smallOnly, FourCC("ics#"));
    EXPECT_EQ(UInt8((*icon)[0]), 0xFF); // the database's own icon
}

TEST_F(IconSuiteTest, NoIconThrowsAndLeavesNothingBehind) {
    MFileSpec file = Document();
    // Measured after the file is made, so only the constructor's own memory counts. An object
    // whose constructor throws gets no destructor call, so the constructor must free what it had
    // allocated.
    const Size before = MacMemory::HeapBytesInUse();
    // A selector of 0 asks for no icon, so the suite would be empty.
    EXPECT_THROWS_CODE(MIconSuite(file, 0), err_NilPointer);
    EXPECT_EQ(MacMemory::HeapBytesInUse(), before);
    MFileSpec missing = In(Work(), "nothing.bm");
    EXPECT_THROWS_CODE(MIconSuite(missing, kSelectorAllAvailableData), fnfErr);
}

TEST_F(IconSuiteTest, DesktopDatabaseIconsApplicationsAndComments) {
    MFileSpec file = Document();
    MDesktopDB database(file.vRefNum);
    std::vector<UInt8> large(256, 0x0F);
    database.AddIcon(large.data(), 256, 1, kType, kCreator);
    SInt32 size = 0;
    SInt16 iconType = 0;
    UInt32 fileType = 0;
    // The result is the index to ask for next: 1 gives 2. Past the last icon it is 0, whereas
    // GetAPPL below ends with -1.
    EXPECT_EQ(database.GetIconInfo(size, iconType, fileType, 1, kCreator), 2);
    EXPECT_EQ(size, 256);
    EXPECT_EQ(iconType, 1);
    EXPECT_EQ(fileType, kType);
    EXPECT_EQ(database.GetIconInfo(size, iconType, fileType, 2, kCreator), 0); // past the last
    database.AddAPPL(file, kCreator);
    FSSpec found{};
    EXPECT_EQ(database.GetAPPL(found, kCreator, 1), 2);
    EXPECT_EQ(found.parID, file.parID);
    EXPECT_EQ(NameOf(found), "card.bm");
    EXPECT_EQ(database.GetAPPL(found, kCreator, 2), -1);
    database.RemoveAPPL(file, kCreator);
    EXPECT_EQ(database.GetAPPL(found, kCreator, 1), -1);
    database.SetComment(PStr("A birthday card"), file);
    unsigned char comment[256];
    database.GetComment(comment, file);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(comment + 1), comment[0]), "A birthday card");
    database.RemoveComment(file);
    EXPECT_THROWS_CODE(database.GetComment(comment, file), afpItemNotFound);
    MDesktopDBInfo info(database);
    // The walk starts on the first entry, which is the 256-byte icon added above.
    EXPECT_EQ(info.Index(), 1);
    EXPECT_EQ(info.LogicalLength(), 256);
    EXPECT_THROWS_CODE(MDesktopDB(SInt16(-12345)), nsvErr);
}

TEST_F(IconSuiteTest, ThemeIconsStandInForMissingOnes) {
    MFileSpec file = Document();
    FInfo info{};
    FSpGetFInfo(&file, &info);
    // This test adds no icon to the database, so whatever the suite holds for this type has come
    // from elsewhere.
    info.fdType = FourCC("PNGf");
    FSpSetFInfo(&file, &info);
    MIconSuite suite(file, kSelectorAllAvailableData);
    EXPECT_TRUE(Has(suite, FourCC("ICN#")));
    EXPECT_TRUE(Has(suite, FourCC("ics8")));
}

} // namespace
