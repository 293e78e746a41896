/*
 * Checks how names are translated between the Mac side, which is Mac Roman and limited in length,
 * and the disk, which is UTF-8. The first tests cover pure text rules; those with a temporary
 * folder cover names whose translation depends on what else is on disk. There the disk name is
 * turned into a Mac name, which must then find the same file again.
 */
#include "Platform/Files/MacNames.h"

#include "FilesTestSupport.h"

#include <sys/stat.h>

namespace {

using namespace FilesTest;

TEST(MacNames, CheckRefusesNamesThatAreNotOneComponent) {
    struct Case {
        std::string name;
        OSErr expected;
    } cases[] = {
        {"report.txt", noErr},
        {"a/b", noErr},
        {"", bdNamErr},
        {".", bdNamErr},
        {"..", bdNamErr},
        {"a:b", bdNamErr},
        {std::string("a\0b", 3), bdNamErr},
        {"._x", bdNamErr},
        {std::string(63, 'n'), noErr},
        {std::string(64, 'n'), bdNamErr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacNames::Check(c.name), c.expected) << c.name;
}

TEST(MacNames, SlashIsAColonOnDiskAndMacRomanIsUTF8) {
    // A slash is allowed in a Mac name but separates folders on disk, so it is stored as a colon.
    // Check refuses colons in Mac names, which keeps the exchange unambiguous.
    EXPECT_EQ(MacNames::ToDisk("a/b"), "a:b");
    EXPECT_EQ(MacNames::ToDisk("caf\x8E"), "caf\xC3\xA9"); // é
}

class MacNamesOnDiskTest : public TempFolderTest {};

TEST_F(MacNamesOnDiskTest, DiskNamesComeBackAsMacNames) {
    WriteFile(Work() / "a:b", "");
    WriteFile(Work() / "caf\xC3\xA9", "");
    EXPECT_EQ(MacNames::FromDisk(Work(), "a:b"), "a/b");
    EXPECT_EQ(MacNames::FromDisk(Work(), "caf\xC3\xA9"), "caf\x8E");
}

TEST_F(MacNamesOnDiskTest, LongAndUnmappableNamesAreShortenedWithTheirNumber) {
    std::string longName = std::string(100, 'x') + ".txt";
    std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87.txt";
    // The first name is 104 bytes long, and the second has two characters that Mac Roman lacks.
    for (const std::string& disk : {longName, chinese}) {
        WriteFile(Work() / disk, "");
        struct stat st;
        ASSERT_EQ(::lstat((Work() / disk).c_str(), &st), 0);
        std::string mac = MacNames::FromDisk(Work(), disk);
        char number[24];
        // The number is the file's inode in hexadecimal, placed before the extension: inode 255
        // would give "#FF.txt". It tells apart files whose shortened names would otherwise be
        // equal.
        std::snprintf(number, sizeof number, "#%llX.txt",
                      static_cast<unsigned long long>(st.st_ino));
        EXPECT_LE(mac.size(), MacNames::kMaxNameLength);
        EXPECT_NE(mac.find(number), std::string::npos) << mac;
        std::string found;
        ASSERT_TRUE(MacNames::Find(Work(), mac, found));
        EXPECT_EQ(found, disk);
    }
}

TEST_F(MacNamesOnDiskTest, DecomposedNameIsFoundByItsMacName) {
    std::string decomposed = "cafe\xCC\x81"; // e and a combining acute accent
    WriteFile(Work() / decomposed, "");
    std::string found;
    // The Mac name translates to the composed spelling, which is not on disk, so Find has to match
    // the decomposed one and return it byte for byte.
    ASSERT_TRUE(MacNames::Find(Work(), "caf\x8E", found));
    EXPECT_EQ(found, decomposed);
    // With the composed twin beside it, the decomposed one is shortened so each has a name.
    WriteFile(Work() / "caf\xC3\xA9", "");
    std::string mac = MacNames::FromDisk(Work(), decomposed);
    EXPECT_NE(mac, "caf\x8E");
    ASSERT_TRUE(MacNames::Find(Work(), mac, found));
    EXPECT_EQ(found, decomposed);
    ASSERT_TRUE(MacNames::Find(Work(), "caf\x8E", found));
    EXPECT_EQ(found, "caf\xC3\xA9");
}

TEST_F(MacNamesOnDiskTest, FindNeverReturnsSidecarsOrDots) {
    WriteFile(Work() / "._x", "");
    std::string found;
    for (const char* name : {"._x", ".", ".."})
        EXPECT_FALSE(MacNames::Find(Work(), name, found)) << name;
}

} // namespace
