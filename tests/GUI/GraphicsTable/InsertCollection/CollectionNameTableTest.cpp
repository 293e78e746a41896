// The collection-name table's text file: lines read until the first that does not read, a
// missing file made empty with its type and creator, the names written in id order through
// the temporary-items folder and an exchange, and no names deleting the file.

#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;
using Names = SInsertCollectionDialog::CollectionNames;

std::map<SInt32, std::string> Plain(const Names& names) {
    std::map<SInt32, std::string> plain;
    for (const auto& [id, name] : names)
        plain[id] = static_cast<const char*>(name);
    return plain;
}

Names Shared(const std::map<SInt32, std::string>& plain) {
    Names names;
    for (const auto& [id, name] : plain) {
        char* text = new char[name.size() + 1];
        std::memcpy(text, name.c_str(), name.size() + 1);
        names.emplace(id, HARef<char>(text));
    }
    return names;
}

class CollectionNameTableTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        fs::create_directories(Folder());
    }
    fs::path Folder() const { return Work() / "tables"; }
    MFileSpec Table() const { return In(Folder(), "Names.txt"); }
    std::map<SInt32, std::string> Read() const {
        Names names;
        SInsertCollectionDialog::ParseCollectionNameTable(names, Table());
        return Plain(names);
    }
};

struct ReadCase {
    const char* name;
    std::string text;
    std::map<SInt32, std::string> names;
};

class NameTableTexts : public CollectionNameTableTest,
                       public testing::WithParamInterface<ReadCase> {};

// Each line is an id, one separator and the rest of the line as the name; a later id takes the
// place of an earlier, and the first line that does not read ends the table.
TEST_P(NameTableTexts, ReadUntilTheFirstBadLine) {
    WriteFile(Folder() / "Names.txt", GetParam().text);
    EXPECT_EQ(Read(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NameTableTexts,
    testing::Values(
        ReadCase{"lines", "12=Animals\n-3=Old Disc\n", {{12, "Animals"}, {-3, "Old Disc"}}},
        ReadCase{
            "any separator and the rest of the line", "5:Clip Art = 2\n", {{5, "Clip Art = 2"}}},
        ReadCase{"later id replaces", "1=First\n1=Second\n", {{1, "Second"}}},
        ReadCase{"stops at a line without an id", "1=One\nTwo=2\n3=Three\n", {{1, "One"}}},
        ReadCase{"stops at an id beyond 32 bits", "1=One\n99999999999=Big\n", {{1, "One"}}},
        ReadCase{"last line without its end", "1=One\n2=Two", {{1, "One"}, {2, "Two"}}},
        ReadCase{"empty name", "4=\n", {{4, ""}}}, ReadCase{"empty file", "", {}}),
    DescribedCaseName{});

// A missing table is made, empty, with the table's type and the program's creator; a table
// whose folder is not there throws that error.
TEST_F(CollectionNameTableTest, AMissingFileIsMadeEmpty) {
    EXPECT_TRUE(Read().empty());
    ASSERT_TRUE(fs::exists(Folder() / "Names.txt"));
    EXPECT_EQ(ReadFile(Folder() / "Names.txt"), "");
    FInfo info{};
    const MFileSpec table = Table();
    ASSERT_EQ(FSpGetFInfo(&table, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("data"));
    EXPECT_EQ(info.fdCreator, FourCC("HVBM"));

    const FSSpec lost{Table().Volume(), 999999, "\x09Names.txt"};
    Names names;
    EXPECT_THROWS_CODE(SInsertCollectionDialog::ParseCollectionNameTable(names, lost), dirNFErr);
}

// The names go in id order through a file of the table's name in the temporary-items folder,
// which is exchanged with the old table (the old one staying behind there) or moved into
// place; what is written reads back to the same names.
TEST_F(CollectionNameTableTest, WritesThroughTheTemporaryItemsAndAnExchange) {
    SInt16 volume = 0;
    SInt32 folder = 0;
    ASSERT_EQ(FindFolder(Table().Volume(), kTemporaryFolderType, kCreateFolder, &volume, &folder),
              noErr);
    const fs::path temporary = fs::path(PathOf(MFileSpec(nullptr, folder, volume))) / "Names.txt";
    const std::map<SInt32, std::string> names = {{30, "Zoo"}, {-2, "Below"}, {7, "Cats & Dogs"}};

    SInsertCollectionDialog::FormatCollectionNameTable(Shared(names), Table());
    EXPECT_EQ(ReadFile(Folder() / "Names.txt"), "-2=Below\n7=Cats & Dogs\n30=Zoo\n");
    EXPECT_FALSE(fs::exists(temporary)) << "moved into the table's folder";
    EXPECT_EQ(Read(), names);

    WriteFile(temporary, "left from before");
    SInsertCollectionDialog::FormatCollectionNameTable(Shared({{1, "One"}}), Table());
    EXPECT_EQ(ReadFile(Folder() / "Names.txt"), "1=One\n");
    EXPECT_EQ(ReadFile(temporary), "-2=Below\n7=Cats & Dogs\n30=Zoo\n") << "the old table";

    // A name cannot begin another entry.
    SInsertCollectionDialog::FormatCollectionNameTable(Shared({{1, "One\n2=Two"}}), Table());
    EXPECT_EQ(Read(), (std::map<SInt32, std::string>{{1, "One"}}));
}

TEST_F(CollectionNameTableTest, NoNamesDeleteTheFile) {
    WriteFile(Folder() / "Names.txt", "1=One\n");
    SInsertCollectionDialog::FormatCollectionNameTable({}, Table());
    EXPECT_FALSE(fs::exists(Folder() / "Names.txt"));
    EXPECT_NO_THROW(SInsertCollectionDialog::FormatCollectionNameTable({}, Table()));
}

} // namespace
