// What Launch Services tells about items, and the application's declared document types.

#include "Platform/Navigation/LaunchServices.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Files.h"
#include "Platform/Navigation/DocumentTypes.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// One row of the table. The folder flag decides both how the item is made on disk and which kind
// flag is expected back.
struct ItemCase {
    const char* name;
    const char* file;
    bool folder;
    const char* extension; // null for none
    // The rows' files hold only the byte "x" and get no Finder information, so a type expected
    // here can come only from the name: "photo.jpeg" is to give 'JPEG', and 0 means that no type
    // is known.
    OSType fileType;
};

class LaunchServicesItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(LaunchServicesItem, TellsKindExtensionAndType) {
    const ItemCase& c = GetParam();
    TemporaryHome home("bm-ls");
    const fs::path path = home.Root() / c.file;
    if (c.folder)
        fs::create_directory(path);
    else
        TestFiles::WriteFile(path, "x");
    FSRef ref;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    LSItemInfoRecord info;
    ASSERT_EQ(LSCopyItemInfoForRef(&ref, kLSRequestExtension | kLSRequestTypeCreator, &info),
              noErr);
    // Compares the whole flags word, so an extra flag fails the case as well as a wrong kind.
    EXPECT_EQ(info.flags, c.folder ? kLSItemInfoIsContainer : kLSItemInfoIsPlainFile);
    // A null extension is compared as a pointer, because comparing a std::string with a null const
    // char* is undefined.
    if (c.extension == nullptr)
        EXPECT_EQ(info.extension, nullptr);
    else
        EXPECT_EQ(CFStringToUTF8(info.extension), c.extension);
    EXPECT_EQ(info.filetype, c.fileType);
    CFRelease(info.extension);
}

// The extension is what follows the last dot, so "archive.tar.gz" gives "gz". A dot that begins
// the name (".profile") or ends it ("Card.") gives a null extension, not an empty string, and a
// folder's name is split like a file's.
INSTANTIATE_TEST_SUITE_P(
    Items, LaunchServicesItem,
    ::testing::Values(ItemCase{"project", "card.psn", false, "psn", 0},
                      ItemCase{"picture", "photo.jpeg", false, "jpeg", FourCC("JPEG")},
                      ItemCase{"last dot counts", "archive.tar.gz", false, "gz", 0},
                      ItemCase{"no extension", "Card", false, nullptr, 0},
                      ItemCase{"hidden name", ".profile", false, nullptr, 0},
                      ItemCase{"trailing dot", "Card.", false, nullptr, 0},
                      ItemCase{"folder", "Cards.d", true, "d", 0}),
    DescribedCaseName());

TEST(LaunchServices, RefusesWhatItCannotRead) {
    LSItemInfoRecord info;
    EXPECT_EQ(LSCopyItemInfoForRef(nullptr, kLSRequestExtension, &info), paramErr);
    // An all-zero reference stands for no item. Only the null reference is held to an exact error;
    // here any error will do.
    FSRef gone = {};
    EXPECT_NE(LSCopyItemInfoForRef(&gone, kLSRequestExtension, &info), noErr);
}

// Packs strings as a string list resource does: a two-byte count, high byte first, then each
// string behind its length byte. One string "BMSN psn" becomes 00 01 08 and its eight characters.
// A string must be at most 255 bytes long, or its length byte wraps.
std::string StringList(const std::vector<std::string>& strings) {
    std::string bytes{char(strings.size() >> 8), char(strings.size())};
    for (const std::string& text : strings)
        bytes += char(text.size()) + text;
    return bytes;
}

TEST(DocumentTypes, TakesTheWellFormedStringsOfTheList) {
    // Three of the six strings are malformed: "BMGCpgc" has no space after the four-character
    // code, "BMLH " has no extension and "BMCT a.b" has a dot inside it. They are skipped without
    // ending the parse.
    const std::string bytes =
        StringList({"BMSN psn", "BMGCpgc", "BMLH ", "BMCT a.b", "sMSN ssn", "GRFX gfx"});
    const auto types = LaunchServices::ParseDocumentTypes(
        reinterpret_cast<const UInt8*>(bytes.data()), bytes.size());
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].fileType, FourCC("BMSN"));
    EXPECT_EQ(types[0].extension, "psn");
    // The kept entries close up, so index 1 is the fifth string of the list.
    EXPECT_EQ(types[1].fileType, FourCC("sMSN"));
    EXPECT_EQ(types[2].extension, "gfx");
    // A list cut inside its third string keeps the first two.
    const std::string cut = bytes.substr(0, 2 + 9 + 8 + 3);
    // The cut leaves 22 bytes: 2 of count, 9 for "BMSN psn" with its length, 8 for "BMGCpgc" and 3
    // of the third string. The count still says six, so the parser has to stop at the end of the
    // bytes. One type results, since the second string is malformed.
    EXPECT_EQ(
        LaunchServices::ParseDocumentTypes(reinterpret_cast<const UInt8*>(cut.data()), cut.size())
            .size(),
        1u);
    EXPECT_TRUE(LaunchServices::ParseDocumentTypes(nullptr, 0).empty());
}

TEST(DocumentTypes, TheApplicationsTypesTypeFilesWithoutFinderInformation) {
    TemporaryHome home("bm-ls");
    EXPECT_EQ(LaunchServices::RegisterDocumentTypes(FourCC("BMrk")), 0u); // no resources yet
    ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    const auto types = LaunchServices::ReadDocumentTypes();
    ASSERT_EQ(types.size(), 32u);
    EXPECT_EQ(types.front().fileType, FourCC("BMSN"));
    EXPECT_EQ(types.front().extension, "psn");
    EXPECT_EQ(LaunchServices::RegisterDocumentTypes(FourCC("BMrk")), 32u);
    // The resources are closed before the lookup, so the answer below must come from what
    // registration kept.
    MacResources::CloseAll();

    const fs::path path = home.Root() / "Birthday.pgc";
    TestFiles::WriteFile(path, "x");
    FSRef ref;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    LSItemInfoRecord info;
    ASSERT_EQ(LSCopyItemInfoForRef(&ref, kLSRequestTypeCreator, &info), noErr);
    // The type follows from the registered extension "pgc", and the creator is the one given at
    // registration.
    EXPECT_EQ(info.filetype, FourCC("BMGC"));
    EXPECT_EQ(info.creator, FourCC("BMrk"));
    // The name has an extension, but only type and creator were requested, so the field stays
    // null.
    EXPECT_EQ(info.extension, nullptr);
}

} // namespace
