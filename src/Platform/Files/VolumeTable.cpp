/*
 * Turns the kernel's mount table into a cached list of volumes and answers lookups by number, name
 * or path. Refresh parses the table, or takes the list given to UseMountList, and passes each
 * entry through Make, which names the volume and finds or assigns its reference number. The public
 * lookups take mLock before touching the cache, and mRead tells them whether it has been filled.
 * Refresh and Make take no lock themselves, so they must be called with mLock held.
 */
#include "Platform/Files/VolumeTable.h"

#include "Platform/Files/MacNames.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Text/MacRoman.h"

#include <fstream>
#include <sstream>

namespace {

// Mount table fields escape space, tab, newline and backslash as a backslash and three octal
// digits.
std::string Unescape(const std::string& field) {
    std::string result;
    for (size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash, so a cut-off escape at the end is copied as
        // it stands. For "\040" the digits give 0*64 + 4*8 + 0 = 32, a space.
        bool octal = field[i] == '\\' && i + 3 < field.size();
        for (size_t k = 1; k <= 3 && octal; ++k)
            octal = field[i + k] >= '0' && field[i + k] <= '7';
        if (octal) {
            result +=
                char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            result += field[i];
        }
    }
    return result;
}

bool Matters(const std::string& mountPoint) {
    return mountPoint == "/" || PathNames::IsWithin(mountPoint, "/media") ||
           PathNames::IsWithin(mountPoint, "/run/media") || PathNames::IsWithin(mountPoint, "/mnt");
}

// Compares whole items, so "ro" is found in "ro,relatime" but not in "errors=remount-ro".
bool HasOption(const std::string& options, const std::string& option) {
    std::stringstream list(options);
    std::string item;
    while (std::getline(list, item, ','))
        if (item == option) return true;
    return false;
}

} // namespace

std::vector<VolumeTable::MountEntry> VolumeTable::ParseMountInfo(const std::string& text) {
    std::vector<MountEntry> entries;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::stringstream fields(line);
        std::string id, parent, device, root, mountPoint, options;
        if (!(fields >> id >> parent >> device >> root >> mountPoint >> options)) continue;
        MountEntry entry{Unescape(mountPoint), HasOption(options, "ro"), {}};
        // After the optional fields, a lone "-" and then the file system's type.
        std::string field;
        while (fields >> field && field != "-") {
        }
        fields >> entry.fileSystem;
        if (!Matters(entry.mountPoint) || entry.mountPoint == "/media" ||
            entry.mountPoint == "/mnt" || entry.mountPoint == "/run/media")
            continue;
        // A later mount on the same point hides the earlier one.
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            // The list holds at most one entry per mount point, so one erase is enough, and the
            // loop must stop there because erase invalidates the iterator. The new entry then goes
            // to the end.
            if (it->mountPoint == entry.mountPoint) {
                entries.erase(it);
                break;
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

bool VolumeTable::IsNetworkFileSystem(const std::string& type) {
    static const char* const kNetwork[] = {"nfs",  "nfs4",       "smbfs",         "smb3",
                                           "cifs", "fuse.sshfs", "fuse.smbnetfs", "afs",
                                           "9p",   "ncpfs",      "davfs",         "fuse.davfs2"};
    for (const char* network : kNetwork)
        if (type == network) return true;
    return false;
}

VolumeTable& VolumeTable::Get() {
    static VolumeTable table;
    return table;
}

// Reference numbers are looked up in mRefNums before a new one is handed out, and nothing is
// removed from that list. A disc at /media/A that got -2 therefore gets -2 again after being
// unmounted and mounted back, even if /media/B took -3 in between.
Volume VolumeTable::Make(const MountEntry& entry) {
    Volume volume;
    volume.mountPoint = entry.mountPoint;
    volume.readOnly = entry.readOnly;
    volume.network = IsNetworkFileSystem(entry.fileSystem);
    if (entry.mountPoint == "/") {
        volume.name = kRootName;
    } else {
        std::string name = UTF8ToMacRoman(PathNames::Base(entry.mountPoint));
        // The colon separates the parts of a Mac path, so it can't stay in a name: "a:b" becomes
        // "a/b".
        for (char& c : name)
            if (c == ':') c = '/';
        if (name.size() > MacNames::kMaxNameLength) name.resize(MacNames::kMaxNameLength);
        volume.name = name;
    }
    for (const auto& [mountPoint, refNum] : mRefNums) {
        if (mountPoint == entry.mountPoint) volume.vRefNum = refNum;
    }
    if (volume.vRefNum == 0) {
        volume.vRefNum = entry.mountPoint == "/" ? SInt16(-1) : mNextRefNum--;
        mRefNums.emplace_back(entry.mountPoint, volume.vRefNum);
    }
    return volume;
}

// Clearing mRead makes the next lookup rebuild the volumes. mRefNums is kept, so mount points seen
// before keep their numbers.
void VolumeTable::UseMountList(const std::vector<MountEntry>* entries) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mUseGiven = entries != nullptr;
    mGiven = entries ? *entries : std::vector<MountEntry>{};
    mRead = false;
}

void VolumeTable::Refresh() {
    std::vector<MountEntry> entries = mGiven;
    if (!mUseGiven) {
        std::ifstream file("/proc/self/mountinfo");
        std::stringstream text;
        text << file.rdbuf();
        entries = ParseMountInfo(text.str());
    }
    bool hasRoot = false;
    for (const MountEntry& entry : entries)
        hasRoot = hasRoot || entry.mountPoint == "/";
    // Keeps the list from being empty even when the mount table can't be read; Containing relies
    // on this when it takes front().
    if (!hasRoot) entries.insert(entries.begin(), MountEntry{"/", false, {}});
    mVolumes.clear();
    for (const MountEntry& entry : entries) {
        // Root goes first wherever the table lists it, which makes it number 1 for callers that
        // index Mounted's result.
        if (entry.mountPoint == "/")
            mVolumes.insert(mVolumes.begin(), Make(entry));
        else
            mVolumes.push_back(Make(entry));
    }
    mRead = true;
}

std::vector<Volume> VolumeTable::Mounted() {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    Refresh();
    return mVolumes;
}

bool VolumeTable::ByRefNum(SInt16 vRefNum, Volume& volume) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // The first pass searches the cached list and the second reads the mount table again, so a
    // newly mounted volume is found while a hit in the cache costs no reading.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 || !mRead) Refresh();
        for (const Volume& v : mVolumes) {
            if (v.vRefNum == vRefNum) {
                volume = v;
                return true;
            }
        }
    }
    return false;
}

bool VolumeTable::ByName(const std::string& macName, Volume& volume) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // Two passes, as in ByRefNum. When volumes share a name, the first in the list wins.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 || !mRead) Refresh();
        for (const Volume& v : mVolumes) {
            if (v.name == macName) {
                volume = v;
                return true;
            }
        }
    }
    return false;
}

Volume VolumeTable::Containing(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (!mRead) Refresh();
    // Root is the starting answer, and the longest mount point holding the path replaces it: for
    // /media/A/x both "/" and "/media/A" match, and the second is returned.
    const Volume* best = &mVolumes.front();
    for (const Volume& v : mVolumes) {
        if (PathNames::IsWithin(path, v.mountPoint) &&
            v.mountPoint.size() > best->mountPoint.size())
            best = &v;
    }
    return *best;
}

std::string VolumesPathToPOSIX(const std::string& path) {
    static const std::string kVolumes = "/Volumes/";
    if (path.compare(0, kVolumes.size(), kVolumes) != 0) return path;
    // In "/Volumes/Disc/a" the name runs from position 9 to the slash at 13, and "/a" is appended
    // to the mount point. Without a further slash end is npos, and substr simply stops at the end
    // of the text.
    const size_t end = path.find('/', kVolumes.size());
    const std::string name = path.substr(kVolumes.size(), end - kVolumes.size());
    Volume volume;
    if (name.empty() || !VolumeTable::Get().ByName(UTF8ToMacRoman(name), volume)) return {};
    return end == std::string::npos ? volume.mountPoint : volume.mountPoint + path.substr(end);
}
