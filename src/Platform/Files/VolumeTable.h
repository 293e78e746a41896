#pragma once
// The mounted volumes that matter: the root file system and removable media, read from the
// kernel's mount table. Each keeps its reference number for the life of the process: -1 for
// the root file system, then -2, -3, ... in the order they are first seen.

#include "Platform/Core/MacTypes.h"

#include <mutex>
#include <string>
#include <vector>

struct Volume {
    SInt16 vRefNum = 0;
    std::string name;       // Mac Roman
    std::string mountPoint; // POSIX path
    bool readOnly = false;
    bool network = false; // a file system served by another computer
};

class VolumeTable {
public:
    // The name of the root file system's volume.
    static constexpr const char* kRootName = "Computer";

    struct MountEntry {
        std::string mountPoint;
        bool readOnly = false;
        std::string fileSystem = {}; // the mount's type, as the mount table names it
    };
    // The entries of a mount table in the /proc/self/mountinfo form that count as volumes:
    // "/" and mounts under /media, /run/media and /mnt.
    static std::vector<MountEntry> ParseMountInfo(const std::string& text);
    // Whether file systems of the type are served over the network: NFS, SMB and CIFS, SSHFS
    // and the other FUSE file systems of remote hosts.
    static bool IsNetworkFileSystem(const std::string& type);

    static VolumeTable& Get();

    // The volumes mounted now, the root file system first; reads the mount table again.
    std::vector<Volume> Mounted();
    bool ByRefNum(SInt16 vRefNum, Volume& volume);
    bool ByName(const std::string& macName, Volume& volume);
    // The volume whose mount point holds the path (a canonical absolute path).
    Volume Containing(const std::string& path);

    // Tests name their volumes themselves, since a test cannot mount a disc: while a list is
    // given (null: none), it stands in for the kernel's mount table, every entry a volume
    // whatever its folder; the root file system is added when the list lacks it.
    void UseMountList(const std::vector<MountEntry>* entries);

private:
    VolumeTable() = default;
    void Refresh();
    Volume Make(const MountEntry& entry);

    std::recursive_mutex mLock;
    bool mRead = false;
    bool mUseGiven = false;
    std::vector<MountEntry> mGiven;
    std::vector<Volume> mVolumes;
    std::vector<std::pair<std::string, SInt16>> mRefNums; // every mount point ever seen
    SInt16 mNextRefNum = -2;
};

// The POSIX path of a path of the old form "/Volumes/<volume name>/...": the same place on the
// mounted volume of that name (the name in UTF-8), or the empty text while no such volume is
// mounted. Any other path is answered unchanged.
std::string VolumesPathToPOSIX(const std::string& path);
