/*
 * Runs file specs, each a volume, a folder ID and a name, against real files in test folders, from
 * construction to paths, URLs, aliases, renaming, exchanging and deleting. Items are changed
 * through one side, the spec or the host's file system, and often checked through the other.
 * Constructors do not throw for a missing item but leave a static status, so it has to be read
 * before another spec is constructed. Some calls throw an error code while others only log a
 * number, which the tests look up with Logged.
 */
#include "Toolbox/MFileSpec.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/CFBase.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MFile.h"
#include "Toolbox/MResFile.h"

#include "FileTestSupport.h"
#include "Support/ThrowsCode.h"

namespace {

using namespace ToolboxFileTest;

class MFileSpecTest : public FileTest {};

TEST_F(MFileSpecTest, ExistingAndMissingItems) {
    WriteFile(Work() / "there.txt", "x");
    MFileSpec folder = Folder(Work());
    EXPECT_TRUE(MFileSpec::GetConstructorStatus());
    EXPECT_TRUE(folder.IsFolder());
    SInt32 dirID = folder.GetDirID();

    MFileSpec there(PStr("there.txt"), dirID, folder.Volume());
    EXPECT_TRUE(MFileSpec::GetConstructorStatus());
    EXPECT_TRUE(there.Exists());
    EXPECT_FALSE(there.IsFolder());
    EXPECT_EQ(there.Directory(), dirID);

    // A missing file fails the status, yet the object can be used: it keeps the volume, folder and
    // name given to it.
    MFileSpec missing(PStr("later.txt"), dirID, folder.Volume());
    EXPECT_FALSE(MFileSpec::GetConstructorStatus());
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(NameOf(missing), "later.txt") << "the record is filled all the same";
    // A missing file is met in three ways: MakePath and MakeFileURL return null, while GetDirID
    // throws.
    EXPECT_EQ(missing.MakePath(), nullptr);
    EXPECT_TRUE(Logged(754));
    EXPECT_EQ(missing.MakeFileURL(), nullptr);
    EXPECT_THROWS_CODE(missing.GetDirID(), fnfErr);
    // The record kept from the failed construction is enough to create the file. The second Create
    // finds it there and throws instead of replacing it.
    missing.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
    EXPECT_TRUE(missing.Exists());
    EXPECT_THROWS_CODE(missing.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1), dupFNErr);

    MFileSpec copy(there);
    EXPECT_TRUE(MFileSpec::GetConstructorStatus());
    EXPECT_TRUE(copy == there);
}

TEST_F(MFileSpecTest, ColonPathsResolveTwoComponentsAtATime) {
    fs::path deep = Work() / "one" / "two" / "three";
    fs::create_directories(deep);
    WriteFile(deep / "file", "");
    MFileSpec file(ColonPath(deep / "file").c_str());
    EXPECT_TRUE(MFileSpec::GetConstructorStatus());
    EXPECT_EQ(PathOf(file), (deep / "file").string());

    // By default only the folders of a path have to exist, so that a spec for a new file can be
    // made. Passing true reports a missing last component as well; a missing folder fails even
    // without it.
    MFileSpec toMake(ColonPath(deep / "new").c_str());
    EXPECT_TRUE(MFileSpec::GetConstructorStatus()) << "a file to be made";
    EXPECT_EQ(NameOf(toMake), "new");
    MFileSpec reported(ColonPath(deep / "new").c_str(), true);
    EXPECT_FALSE(MFileSpec::GetConstructorStatus());
    MFileSpec noFolder(ColonPath(Work() / "none" / "new").c_str());
    EXPECT_FALSE(MFileSpec::GetConstructorStatus());

    // The cast picks the constructor that takes a path.
    MFileSpec nullPath(static_cast<const char*>(nullptr));
    EXPECT_FALSE(MFileSpec::GetConstructorStatus());
    EXPECT_TRUE(Logged(424));
}

TEST_F(MFileSpecTest, LongColonPathsAndOverlongPartialPaths) {
    // Twelve nested folders of 50 characters: over 600 characters in all, every pair of
    // neighbouring components under 256.
    fs::path deep = Work();
    // Each name is 49 letters and one digit; the remainder keeps the digit single for 10 and 11.
    // With its separator a folder adds 51 characters, and 12 * 51 = 612. Two neighbours with their
    // colons take only 102.
    for (int i = 0; i < 12; ++i)
        deep /= std::string(49, char('a' + i)) + std::to_string(i % 10);
    fs::create_directories(deep);
    WriteFile(deep / "leaf", "");
    std::string path = ColonPath(deep / "leaf");
    ASSERT_GT(path.size(), 600u);
    MFileSpec leaf(path.c_str());
    EXPECT_TRUE(MFileSpec::GetConstructorStatus());
    EXPECT_EQ(PathOf(leaf), (deep / "leaf").string());

    // The last partial path is ":" + 200 characters + ":" + the last name.
    fs::create_directories(Work() / std::string(200, 'x'));
    std::string prefix = ColonPath(Work()) + ":" + std::string(200, 'x') + ":";
    // 1 + 200 + 1 + 53 = 255 characters, the most that the length byte of a Pascal string can
    // tell. One more, in the spec after this, is refused and logged.
    MFileSpec longest((prefix + std::string(53, 'y')).c_str());
    EXPECT_TRUE(MFileSpec::GetConstructorStatus()) << "255 characters";
    EXPECT_FALSE(Logged(464));
    MFileSpec refused((prefix + std::string(54, 'y')).c_str());
    EXPECT_FALSE(MFileSpec::GetConstructorStatus());
    EXPECT_TRUE(Logged(464)) << "256 characters";
}

TEST_F(MFileSpecTest, AccentedAndLongNamesRoundTripToTheSameFile) {
    struct Row {
        std::string macName; // Mac Roman
        std::string diskName;
    } rows[] = {
        {"R\x8Esum\x8E.txt", "R\xC3\xA9sum\xC3\xA9.txt"},
        {std::string(100, 'n'), std::string(100, 'n')},
    };
    for (const Row& row : rows) {
        WriteFile(Work() / row.diskName, "contents");
        MFileSpec spec((ColonPath(Work()) + ":" + row.macName).c_str());
        ASSERT_TRUE(MFileSpec::GetConstructorStatus());
        // A file name in an FSSpec has at most 63 characters, so the name of 100 is held in a
        // shorter form. That form still has to lead to the same file, which the rest of the loop
        // checks.
        EXPECT_LE(spec.Name()[0], 63);
        EXPECT_EQ(PathOf(spec), (Work() / row.diskName).string());
        // Built from the three stored parts alone, as code that saves a spec's fields and uses
        // them later would do.
        MFileSpec again(spec.Name(), spec.Directory(), spec.Volume());
        EXPECT_TRUE(MFileSpec::GetConstructorStatus());
        MFile file(again, fsRdPerm);
        char buffer[8];
        EXPECT_EQ(file.Read(buffer, 8), 8);
        EXPECT_EQ(std::string(buffer, 8), "contents");
    }
}

TEST_F(MFileSpecTest, ExtensionAndNameWithoutIt) {
    // The last dot divides the name. With nothing after it, as in "ends.", there is no extension,
    // but the dot is still taken off; in ".hidden" all that follows the dot is extension and the
    // name left is empty.
    struct Row {
        std::string name;
        const char* extension; // null for none
        std::string withoutExtension;
    } rows[] = {
        {"archive.tar.gz", "gz", "archive.tar"},
        {"a.b.jpg", "jpg", "a.b"},
        {"plain", nullptr, "plain"},
        {"ends.", nullptr, "ends"},
        {".hidden", "hidden", ""},
    };
    for (const Row& row : rows) {
        MFileSpec spec(PStr(row.name), Folder(Work()).GetDirID(), Folder(Work()).Volume());
        char buffer[64];
        const char* extension = spec.Extension(buffer);
        if (row.extension == nullptr) {
            EXPECT_EQ(extension, nullptr) << row.name;
        } else {
            ASSERT_NE(extension, nullptr) << row.name;
            EXPECT_STREQ(extension, row.extension);
            // The result points into the caller's buffer, so it is valid only as long as the
            // buffer is and nothing has to be freed.
            EXPECT_TRUE(extension >= buffer && extension < buffer + 64);
        }
        unsigned char without[256];
        spec.NameWithOutExtension(without);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(without + 1), without[0]),
                  row.withoutExtension);
    }
}

TEST_F(MFileSpecTest, Comparison) {
    // The length byte has a literal of its own because the letters C and a are hex digits too:
    // written in one piece, the escape would take them in.
    FSSpec a{-1, 20,
             "\x04"
             "Case"},
        b{-1, 20,
          "\x04"
          "cASE"},
        c{-2, 20,
          "\x04"
          "Case"},
        d{-1, 21,
          "\x04"
          "Case"},
        e{-1, 20,
          "\x04"
          "C\x8Ese"};
    EXPECT_EQ(MFileSpec::FSpCompare(a, b), 0) << "case does not count";
    // Volumes are compared by number, and -1 is greater than -2, so the result is 1 and turns to
    // -1 when the arguments are swapped. For a and d the volumes are equal and folder 20 comes
    // before 21.
    EXPECT_EQ(MFileSpec::FSpCompare(a, c), 1);
    EXPECT_EQ(MFileSpec::FSpCompare(c, a), -1);
    EXPECT_EQ(MFileSpec::FSpCompare(a, d), -1);
    EXPECT_NE(MFileSpec::FSpCompare(a, e), 0) << "marks count";
}

TEST_F(MFileSpecTest, FolderAliasFilesCountAsFoldersWhenAsked) {
    MFileSpec alias = In(Work(), "alias");
    alias.Create(FourCC("fdrp"), FourCC("MACS"), -1);
    // The argument decides whether an alias file counts as a folder. This file is empty and has no
    // resource fork, so the answer can rest only on its type and creator.
    EXPECT_TRUE(alias.IsFolder(1));
    EXPECT_FALSE(alias.IsFolder(0));
    EXPECT_FALSE(alias.IsLocked());
    EXPECT_FALSE(alias.HasResourceFork());
}

TEST_F(MFileSpecTest, DeleteAnOpenFileAndAMissingOne) {
    MFileSpec spec = In(Work(), "busy");
    spec.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
    {
        // The file stays open while it is deleted. Its name goes at once, but the open file can
        // still be written until it is closed, as POSIX has it for a removed file.
        MFile open(spec, fsRdWrPerm);
        spec.Delete(false);
        EXPECT_FALSE(spec.Exists()) << "removed through its POSIX path while open";
        EXPECT_EQ(open.Write("still", 5), 5);
    }
    // The companion file that would hold the resource fork and Finder information must not be left
    // behind either.
    EXPECT_FALSE(fs::exists(Work() / "._busy"));
    // Deleting a file that is already gone is logged, not thrown.
    spec.Delete(false);
    EXPECT_TRUE(Logged(141));
}

TEST_F(MFileSpecTest, DeleteByReferenceAndTheAlternateRoute) {
    for (bool alternate : {false, true}) {
        // The accented character, in Mac Roman, makes both routes convert the name before they can
        // find the file on disk.
        MFileSpec spec = In(Work(), alternate ? "alt\x8E" : "ref\x8E");
        spec.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
        if (alternate)
            spec.AlternateDelete();
        else
            spec.Delete(true);
        EXPECT_FALSE(spec.Exists());
        // The second call of the same route meets a missing file. It must return normally and
        // leave a log entry, which is looked for after the loop.
        if (alternate)
            spec.AlternateDelete();
        else
            spec.Delete(true);
    }
    EXPECT_TRUE(Logged(89));
    EXPECT_TRUE(Logged(188));
}

TEST_F(MFileSpecTest, RenameMoveAndBackupNames) {
    fs::create_directories(Work() / "target");
    SInt32 target = Folder(Work() / "target").GetDirID();
    // Both "doc" and "doc copy" are taken in the target folder, so the backup has to look further
    // for a free name.
    WriteFile(Work() / "target" / "doc", "old");
    WriteFile(Work() / "target" / "doc copy", "older");
    MFileSpec doc = In(Work(), "draft");
    doc.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
    doc.Rename(PStr("doc"));
    EXPECT_EQ(NameOf(doc), "doc");
    EXPECT_THROWS_CODE(doc.Move(target), dupFNErr);
    // The plain move above refused and left the file where it was. This one first renames the old
    // "doc" to "doc copy 2", the first free name, and then moves the new file in; the object
    // follows it to the target folder.
    doc.MoveWithBackup(target);
    EXPECT_EQ(doc.Directory(), target);
    EXPECT_EQ(ReadFile(Work() / "target" / "doc"), "");
    EXPECT_EQ(ReadFile(Work() / "target" / "doc copy"), "older");
    EXPECT_EQ(ReadFile(Work() / "target" / "doc copy 2"), "old");
    EXPECT_THROWS_CODE(doc.Rename(PStr("doc copy")), dupFNErr);
}

TEST_F(MFileSpecTest, SafeSaveExchangesAndDeletesTheOldContents) {
    MFileSpec target = In(Work(), "project");
    target.Create(FourCC("BMxx"), FourCC("HVBM"), -1);
    { MFile(target, fsRdWrPerm).Write("old", 3); }
    MFileSpec temp = In(Home(), "project");
    temp.Create(FourCC("BMxx"), FourCC("HVBM"), -1);
    { MFile(temp, fsRdWrPerm).Write("new", 3); }
    // Exchange changes its argument as well, so it gets a copy and target stays as it was.
    MFileSpec passed(target);
    temp.Exchange(passed);
    EXPECT_TRUE(temp == In(Work(), "project")) << "temp now names the target";
    // After the exchange this names the old contents, now at the temporary place. Deleting it
    // removes them and leaves "new" under the project's name.
    passed.Delete();
    EXPECT_EQ(ReadFile(Work() / "project"), "new");
    EXPECT_FALSE(fs::exists(Home() / "project"));
}

TEST_F(MFileSpecTest, PathAndURL) {
    fs::create_directories(Work() / "a folder");
    WriteFile(Work() / "a folder" / "caf\xC3\xA9 #1.txt", "");
    MFileSpec file = In(Work() / "a folder", "caf\x8E #1.txt");
    EXPECT_EQ(PathOf(file), (Work() / "a folder" / "caf\xC3\xA9 #1.txt").string());
    // The caller owns the string and has to free it with delete[].
    char* url = file.MakeFileURL();
    ASSERT_NE(url, nullptr);
    // The accented letter becomes two UTF-8 bytes and so two escapes, %C3%A9. The # has to be
    // escaped because it would otherwise start a fragment and cut the name short.
    EXPECT_EQ(std::string(url), "file://" + Work().string() + "/a%20folder/caf%C3%A9%20%231.txt");
    delete[] url;
    char* folderURL = Folder(Work() / "a folder").MakeFileURL();
    ASSERT_NE(folderURL, nullptr);
    // The final slash tells a folder's URL from a file's.
    EXPECT_EQ(std::string(folderURL).back(), '/');
    delete[] folderURL;

    // The URL object names the same file again, escapes decoded; none for a missing file.
    CFURLRef made = file.MakeCFURL();
    EXPECT_EQ(CFURLToPath(made), (Work() / "a folder" / "caf\xC3\xA9 #1.txt").string());
    EXPECT_FALSE(CFURLHasDirectoryPath(made));
    CFRelease(made);
    CFURLRef folderMade = Folder(Work() / "a folder").MakeCFURL();
    EXPECT_TRUE(CFURLHasDirectoryPath(folderMade));
    CFRelease(folderMade);
    EXPECT_EQ(In(Work(), "gone.txt").MakeCFURL(), nullptr);
}

TEST_F(MFileSpecTest, AliasesAndOpenFiles) {
    MFileSpec doc = In(Work(), "aliased");
    doc.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
    // The alias is made before the rename, so finding the file through it needs more than the old
    // name. The constructor tells through its first argument that the alias had to be updated.
    AliasHandle alias = doc.MakeAlias();
    doc.Rename(PStr("moved on"));
    unsigned char changed = false;
    MFileSpec found(changed, alias);
    EXPECT_TRUE(changed);
    EXPECT_EQ(NameOf(found), "moved on");
    DisposeHandle(reinterpret_cast<Handle>(alias));

    SInt16 refNum = 0;
    found.OpenDF(refNum, fsRdPerm);
    MFileSpec fromRefNum(refNum);
    EXPECT_TRUE(MFileSpec::GetConstructorStatus());
    EXPECT_TRUE(fromRefNum == found);
    FSClose(refNum);
    // refNum still holds its old number after FSClose, but no open file answers to it, so the
    // construction fails.
    MFileSpec closed(refNum);
    EXPECT_FALSE(MFileSpec::GetConstructorStatus());
}

TEST_F(MFileSpecTest, ReadOnlyByItsCheckOutRecord) {
    struct Row {
        std::string record;
        bool readOnly;
    } rows[] = {
        {std::string(14, '\0'), true},
        {std::string(10, '\0') + "\0\1" + std::string(2, '\0'), false},
        {std::string(13, '\0') + "\1", false},
        {std::string(12, '\0'), false}, // too short to say
    };
    for (const Row& row : rows) {
        MFileSpec file = In(Work(), "checked out");
        // The rows share one file name, so the file of the row before is removed first. On the
        // first pass there is none, which Delete accepts.
        file.Delete();
        file.CreateResFile(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
        {
            // The inner scope closes the resource file before the check, so that the resource is
            // written out and IsReadOnly can open the fork itself.
            MResFile fork(file, fsRdWrPerm);
            Handle h = NewHandle(Size(row.record.size()));
            std::memcpy(*h, row.record.data(), row.record.size());
            // AddResource hands the block to the resource file, which frees it when it closes;
            // disposing of h here as well would free it twice.
            fork.AddResource(h, FourCC("ckid"), 128, nullptr);
        }
        EXPECT_EQ(MFileSpec::IsReadOnly(&file), row.readOnly) << row.record.size();
    }
    EXPECT_FALSE(MFileSpec::IsReadOnly(nullptr));
    MFileSpec plain = In(Work(), "plain");
    plain.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
    EXPECT_FALSE(MFileSpec::IsReadOnly(&plain)) << "no resource fork";
    // Taking away the owner's write permission makes the file count as locked, and that alone is
    // enough, with no resource to consult.
    fs::permissions(Work() / "plain", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(MFileSpec::IsReadOnly(&plain)) << "locked";
}

} // namespace
