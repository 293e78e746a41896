/*
 * Finds the Trash folder for a volume and keeps the info file that remembers where each trashed
 * item came from. Record writes that file before the item moves in, PutAwayFolder reads its Path
 * line to find the old folder, and Forget deletes it once the item has left. These three first go
 * through TrashOf, which checks that the folder really is a Trash and gives the base for relative
 * paths. Paths are percent-escaped on writing and unescaped on reading.
 */
#include "Platform/Files/Trash.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/DiskIO.h"
#include "Platform/Files/FileDescriptor.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/UserFolders.h"
#include "Platform/Files/VolumeTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string HomeTrash() {
    std::string data = UserFolders::Location(UserFolders::Kind::Data);
    // An empty data location stays empty; adding the suffix would name a folder at the root.
    return data.empty() ? data : data + "/Trash";
}

std::string VolumeTrash(const std::string& mountPoint) {
    return PathNames::Join(mountPoint, ".Trash-" + std::to_string(::getuid()));
}

// The Trash whose "files" folder this is, and the folder relative paths in its info files
// start from (empty for the user's Trash, which keeps absolute paths).
bool TrashOf(const std::string& filesFolder, std::string& trash, std::string& top) {
    if (PathNames::Base(filesFolder) != "files") return false;
    trash = PathNames::Parent(filesFolder);
    std::string real;
    // The folder being compared is canonical, so the user's Trash must be resolved too. realpath
    // allocates the result, which has to be freed here; if the Trash does not exist, real stays
    // empty.
    if (char* resolved = ::realpath(HomeTrash().c_str(), nullptr)) {
        real = resolved;
        std::free(resolved);
    }
    if (trash == real) {
        top.clear();
        return true;
    }
    Volume volume = VolumeTable::Get().Containing(trash);
    std::string uid = std::to_string(::getuid());
    top = volume.mountPoint;
    // Two layouts are accepted on a volume. For user 1000 at "/mnt/usb" they are
    // "/mnt/usb/.Trash-1000" and "/mnt/usb/.Trash/1000"; FilesFolder makes only the first.
    return trash == VolumeTrash(top) || trash == PathNames::Join(top, ".Trash/" + uid);
}

OSErr MakeFolder(const std::string& path) {
    // An existing name counts as success, so the call can be repeated.
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return noErr;
    return FileErrors::FromErrno(errno);
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~' || c == '/';
}

// Works byte by byte: "My File" becomes "My%20File", and a two-byte UTF-8 character becomes two
// escapes. The slash is left alone so that the path keeps its separators.
std::string Escape(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += Unreserved(c) ? std::string(1, char(c)) : std::string(hex);
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must be present; otherwise the percent sign is kept as it is, so "100%"
        // passes through unchanged. "%41" gives 4 * 16 + 1 = 65, the letter A.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            out += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string InfoPath(const std::string& trash, const std::string& diskName) {
    return trash + "/info/" + diskName + ".trashinfo";
}

} // namespace

namespace Trash {

OSErr FilesFolder(SInt16 vRefNum, bool create, std::string& path) {
    Volume volume;
    if (!VolumeTable::Get().ByRefNum(vRefNum, volume)) return nsvErr;
    std::string trash = volume.mountPoint == "/" ? HomeTrash() : VolumeTrash(volume.mountPoint);
    if (trash.empty()) return fnfErr;
    path = trash + "/files";
    struct stat st;
    // Only the "files" folder is checked here, which is why Record makes the "info" folder again.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return noErr;
    if (!create) return fnfErr;
    // MakeFolder makes a single level, so the data folder and its parents must exist before the
    // loop.
    if (volume.mountPoint == "/" && UserFolders::Path(UserFolders::Kind::Data, true).empty())
        return fnfErr;
    // The order matters: the Trash itself has to be there before its two subfolders.
    for (const std::string& folder : {trash, trash + "/files", trash + "/info"})
        if (OSErr err = MakeFolder(folder)) return err;
    return noErr;
}

bool IsFilesFolder(const std::string& folder) {
    std::string trash, top;
    return TrashOf(folder, trash, top);
}

OSErr Record(const std::string& filesFolder, const std::string& diskName,
             const std::string& originalPath) {
    std::string trash, top;
    if (!TrashOf(filesFolder, trash, top)) return paramErr;
    std::string recorded = originalPath;
    // A path on the volume is kept relative to its top, so it still holds when the volume is
    // mounted elsewhere. With top "/mnt/usb", "/mnt/usb/docs/a.txt" is cut at 9 and leaves
    // "docs/a.txt"; for "/" only the one slash is cut.
    if (!top.empty() && PathNames::IsWithin(originalPath, top))
        recorded = originalPath.substr(top == "/" ? 1 : top.size() + 1);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    std::string text = "[Trash Info]\nPath=" + Escape(recorded) + "\nDeletionDate=" + date + "\n";
    if (OSErr err = MakeFolder(trash + "/info")) return err;
    std::string info = InfoPath(trash, diskName);
    // O_EXCL checks and claims the name in one step, so two processes cannot both take it.
    FileDescriptor file(::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file.IsOpen()) return FileErrors::FromErrno(errno);
    OSErr err = DiskIO::WriteAt(file.Get(), 0, text.data(), text.size());
    // A half-written record is removed, which frees the name again.
    if (err != noErr) ::unlink(info.c_str());
    return err;
}

void Forget(const std::string& filesFolder, const std::string& diskName) {
    std::string trash, top;
    if (TrashOf(filesFolder, trash, top)) ::unlink(InfoPath(trash, diskName).c_str());
}

OSErr PutAwayFolder(const Location& where, SInt32& dirID) {
    std::string trash, top;
    if (where.folder.empty() || !TrashOf(where.folder, trash, top)) return fnfErr;
    std::vector<UInt8> bytes;
    if (OSErr err = DiskIO::ReadFile(InfoPath(trash, where.diskName), bytes)) return err;
    std::stringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(lines, line)) {
        // The first Path line decides; header and date lines are passed over.
        if (line.compare(0, 5, "Path=") != 0) continue;
        std::string original = Unescape(line.substr(5));
        if (original.empty()) return fnfErr;
        // A relative path starts at the volume's top, or at the root when top is empty.
        if (original[0] != '/') original = PathNames::Join(top.empty() ? "/" : top, original);
        SInt16 vRefNum = 0;
        // The ID is that of the folder that held the item, not of the item itself.
        return Catalog::Get().FolderID(PathNames::Parent(PathNames::Absolute(original)), vRefNum,
                                       dirID);
    }
    return fnfErr;
}

} // namespace Trash
