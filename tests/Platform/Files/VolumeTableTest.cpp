/*
 * Checks how the system's mounts become numbered, named volumes, and how the volume calls report
 * them. The parsing tests work on text alone, while others hand the shared VolumeTable a mount
 * list of their own and look volumes up by name. That table is one object for the whole program,
 * so a list given to it stays in force until UseMountList(nullptr) ends its use. Names are Mac
 * Roman in the table, UTF-8 in paths and UTF-16 in FSGetVolumeInfo.
 */
#include "Platform/Files/VolumeTable.h"

#include "FilesTestSupport.h"

namespace {

using namespace FilesTest;

TEST(VolumeTable, MountTableKeepsTheRootAndRemovableMedia) {
    // Of the nine lines four survive. /proc, /tmp, the tmpfs on /media itself and the garbage are
    // dropped, and so is the first of the two mounts on MY DISC. The kernel writes a space in a
    // mount point as the octal escape \040, which has to be decoded.
    const std::string text = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                             "23 22 0:5 / /proc rw,nosuid - proc proc rw\n"
                             "24 22 0:21 / /tmp rw - tmpfs tmpfs rw\n"
                             "40 22 8:17 / /media/ann/MY\\040DISC ro,nosuid - iso9660 /dev/sr0 ro\n"
                             "41 22 8:33 / /run/media/ann/STICK rw - vfat /dev/sdc1 rw\n"
                             "42 22 8:34 / /mnt/backup rw - ext4 /dev/sdd1 rw\n"
                             "43 22 8:35 / /media rw - tmpfs tmpfs rw\n"
                             "44 22 8:17 / /media/ann/MY\\040DISC rw - iso9660 /dev/sr1 rw\n"
                             "garbage\n";
    std::vector<VolumeTable::MountEntry> entries = VolumeTable::ParseMountInfo(text);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].mountPoint, "/");
    EXPECT_EQ(entries[1].mountPoint, "/run/media/ann/STICK");
    EXPECT_EQ(entries[2].mountPoint, "/mnt/backup");
    EXPECT_EQ(entries[3].mountPoint, "/media/ann/MY DISC") << "a later mount hides the earlier";
    // The hidden mount was read-only and the later one is not, so the flag shows which line was
    // used.
    EXPECT_FALSE(entries[3].readOnly);
}

// Each mount keeps its file system's type; network file systems are told by their types.
TEST(VolumeTable, MountsKeepTheirFileSystemTypes) {
    // The number of optional fields before the lone "-" varies: one on the first line, two on the
    // second and none on the third. The type therefore has to be found from the dash and not by
    // counting fields.
    const std::string text = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                             "50 22 0:50 / /mnt/share rw shared:7 master:2 - nfs4 host:/ rw\n"
                             "51 22 0:51 / /mnt/odd rw - cifs //host/odd rw\n"
                             "52 22 0:52 / /mnt/cut rw\n";
    const std::vector<VolumeTable::MountEntry> entries = VolumeTable::ParseMountInfo(text);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].fileSystem, "ext4");
    EXPECT_EQ(entries[1].fileSystem, "nfs4") << "after the optional fields";
    EXPECT_EQ(entries[2].fileSystem, "cifs");
    // Such a line still yields its mount, with an empty type that does not count as a network one.
    EXPECT_EQ(entries[3].fileSystem, "") << "a line cut before its type";
    for (const char* type : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"})
        EXPECT_TRUE(VolumeTable::IsNetworkFileSystem(type)) << type;
    // "fuse" and "nfsd" resemble network types but are not, so matching by prefix would be wrong.
    for (const char* type : {"ext4", "vfat", "iso9660", "tmpfs", "fuse", "", "nfsd"})
        EXPECT_FALSE(VolumeTable::IsNetworkFileSystem(type)) << type;
}

// A volume of a network file system reports a server address, others none.
TEST(VolumeTable, NetworkVolumesReportAServer) {
    const std::vector<VolumeTable::MountEntry> mounts = {{"/tmp/discs/Local", false, "ext4"},
                                                         {"/tmp/discs/Share", false, "nfs"},
                                                         {"/tmp/discs/Remote", true, "fuse.sshfs"}};
    VolumeTable::Get().UseMountList(&mounts);
    for (const auto& mount : mounts) {
        Volume volume;
        // "/tmp/discs/" has 11 characters, so the rest is the last component, which is the
        // volume's name: "Local", "Share" or "Remote".
        ASSERT_TRUE(VolumeTable::Get().ByName(mount.mountPoint.substr(11), volume));
        GetVolParmsInfoBuffer parms{};
        HParamBlockRec pb{};
        pb.ioParam.ioVRefNum = volume.vRefNum;
        pb.ioParam.ioBuffer = reinterpret_cast<Ptr>(&parms);
        pb.ioParam.ioReqCount = sizeof parms;
        ASSERT_EQ(PBHGetVolParmsSync(&pb), noErr);
        // Just zero or not zero is compared, since the address itself has no fixed value here.
        EXPECT_EQ(parms.vMServerAdr != 0, mount.fileSystem != "ext4") << mount.mountPoint;
    }
    VolumeTable::Get().UseMountList(nullptr);
}

TEST(VolumeTable, RootIsVolumeMinusOneNamedComputer) {
    std::vector<Volume> volumes = VolumeTable::Get().Mounted();
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes[0].vRefNum, -1);
    EXPECT_EQ(volumes[0].name, "Computer");
    EXPECT_EQ(volumes[0].mountPoint, "/");
    // The root takes -1 and further volumes count downwards, so no other volume may share its
    // number. With the root alone the loop does nothing.
    for (size_t i = 1; i < volumes.size(); ++i)
        EXPECT_LT(volumes[i].vRefNum, -1);
}

// A mount list the test gives stands in for the kernel's; old "/Volumes/<name>" paths reach
// the volume of that name, and any other path stays as it is.
TEST(VolumeTable, GivenMountListNamesTheVolumesOfOldPaths) {
    const std::vector<VolumeTable::MountEntry> mounts = {{"/tmp/discs/Brindlemark Content 1", true},
                                                         {"/tmp/elsewhere/STICK", false}};
    VolumeTable::Get().UseMountList(&mounts);
    Volume volume;
    EXPECT_TRUE(VolumeTable::Get().ByName("Brindlemark Content 1", volume));
    EXPECT_TRUE(volume.readOnly);
    // The given list has no entry for "/", yet the root is there and comes first.
    EXPECT_EQ(VolumeTable::Get().Mounted().front().mountPoint, "/") << "the root is kept";
    struct Case {
        const char* path;
        const char* posix;
    };
    // The volume's name is replaced by its mount point and the rest is kept, so "/Volumes/STICK"
    // becomes the mount point alone. A volume that is not mounted, or a missing name, gives an
    // empty string.
    for (const Case& c : {Case{"/Volumes/Brindlemark Content 1/Graphics",
                               "/tmp/discs/Brindlemark Content 1/Graphics"},
                          Case{"/Volumes/STICK", "/tmp/elsewhere/STICK"},
                          Case{"/Volumes/Brindlemark Content 2/Graphics", ""},
                          Case{"/Volumes/", ""}, Case{"/home/ann/Graphics", "/home/ann/Graphics"}})
        EXPECT_EQ(VolumesPathToPOSIX(c.path), c.posix) << c.path;
    VolumeTable::Get().UseMountList(nullptr);
    // The volume must be gone once the test's list is no longer in use.
    EXPECT_FALSE(VolumeTable::Get().ByName("Brindlemark Content 1", volume));
}

// A volume's name as FSGetVolumeInfo gives it, by reference number or by position: the layer's
// name in UTF-16 (Mac Roman letters beyond ASCII too), with its number and root folder.
TEST(VolumeTable, VolumeInfoNamesTheVolumeAndItsRoot) {
    const TemporaryHome home("bm-volume-info");
    const std::string discFolder = (home.Root() / "Caf\xc3\xa9 Disc").string();
    std::filesystem::create_directory(discFolder);
    const std::vector<VolumeTable::MountEntry> mounts = {{discFolder, true}};
    VolumeTable::Get().UseMountList(&mounts);
    Volume disc;
    // The folder was made with é as two UTF-8 bytes, but the lookup takes the Mac Roman name,
    // where é is the single byte 8E.
    ASSERT_TRUE(VolumeTable::Get().ByName("Caf\x8e Disc", disc));
    struct Case {
        FSVolumeRefNum volume;
        ItemCount index;
        OSErr result;
        FSVolumeRefNum actual;
        std::u16string name;
        std::string root;
    };
    // Index 0 means that the reference number decides; a higher index counts volumes from 1. With
    // the root first and the disc second, index 3 is past the end and gives nsvErr, like the
    // unknown number -99.
    for (const Case& c : {Case{-1, 0, noErr, -1, u"Computer", "/"},
                          Case{0, 2, noErr, disc.vRefNum, u"Caf\u00e9 Disc", discFolder},
                          Case{disc.vRefNum, 0, noErr, disc.vRefNum, u"Caf\u00e9 Disc", discFolder},
                          Case{-99, 0, nsvErr, 0, u"", ""}, Case{0, 3, nsvErr, 0, u"", ""}}) {
        FSVolumeRefNum actual = 0;
        HFSUniStr255 name{};
        FSRef root{};
        ASSERT_EQ(
            FSGetVolumeInfo(c.volume, c.index, &actual, kFSVolInfoNone, nullptr, &name, &root),
            c.result)
            << c.volume << " " << c.index;
        // After an error the outputs are not looked at.
        if (c.result != noErr) continue;
        EXPECT_EQ(actual, c.actual);
        // HFSUniStr255 counts its characters and need not end in a null, so the string is built
        // with the given length: 9 units for "Café Disc".
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(name.unicode), name.length),
                  c.name);
        UInt8 path[1024];
        // The returned root is turned back into a path, which shows that it refers to the mount
        // point itself.
        ASSERT_EQ(FSRefMakePath(&root, path, sizeof path), noErr);
        EXPECT_EQ(reinterpret_cast<const char*>(path), c.root);
    }
    EXPECT_EQ(FSGetVolumeInfo(-1, 0, nullptr, 1, nullptr, nullptr, nullptr), paramErr)
        << "no volume information is kept";
    VolumeTable::Get().UseMountList(nullptr);
}

} // namespace
