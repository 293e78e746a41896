// Making, deleting, renaming and moving files and folders.

#include "Platform/Files/Files.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Files/FileDescriptor.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Files/ForkTable.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/MacNames.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/Renames.h"
#include "Platform/Files/Sidecar.h"
#include "Platform/Files/Trash.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Locate succeeds for an item that does not exist, so calls that need one on disk come through
// here and get fnfErr instead.
OSErr LocateExisting(const FSSpec* spec, Location& where) {
    if (spec == nullptr) return paramErr;
    if (OSErr err = Locations::Locate(*spec, where)) return err;
    return where.exists ? noErr : OSErr(fnfErr);
}

// A file's sidecar is written only when its Finder information differs from what the name
// alone gives; a sidecar left by an earlier file of that name goes.
OSErr WriteNewSidecar(const Location& where, OSType creator, OSType fileType) {
    OSType derivedType = 0, derivedCreator = 0;
    ExtensionTypes::Get().Lookup(where.diskName, derivedType, derivedCreator);
    if (fileType == derivedType && creator == derivedCreator) return Sidecar::Remove(where.path);
    AppleDouble document;
    FInfo info{};
    info.fdType = fileType;
    info.fdCreator = creator;
    document.SetFinderInfo(info, FXInfo{});
    document.SetResourceFork({});
    return Sidecar::Write(where.path, document);
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// A folder that holds nothing but sidecars of items that are gone counts as empty.
OSErr RemoveFolder(const std::string& path) {
    // Names are gathered first and unlinked only after the whole folder has been read, so a folder
    // with a visible entry is refused before anything in it is deleted.
    std::vector<std::string> sidecars;
    {
        std::unique_ptr<DIR, DirCloser> dir(::opendir(path.c_str()));
        if (!dir) return FileErrors::FromErrno(errno);
        while (const dirent* entry = ::readdir(dir.get())) {
            std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            if (!MacNames::IsHidden(name)) return fBsyErr;
            sidecars.push_back(name);
        }
    }
    for (const std::string& name : sidecars)
        ::unlink(PathNames::Join(path, name).c_str());
    // Failures of the unlinks above are not checked one by one: a sidecar that stayed makes rmdir
    // fail, and that error is returned.
    if (::rmdir(path.c_str()) != 0) return FileErrors::FromErrno(errno);
    return Sidecar::Remove(path);
}

// Unlike Location::isFolder, this does not follow links. A link to a folder is therefore deleted
// or copied as a link, and the folder it points to is left alone.
bool IsRealFolder(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Called once the disk move has succeeded, to bring the catalog's folder paths and the open forks
// into line with it.
void Moved(const Location& from, const std::string& to, const FSSpec& newSpec) {
    if (from.isFolder) Catalog::Get().FolderMoved(from.path, to);
    ForkTable::Get().Moved(from.path, to, &newSpec);
}

} // namespace

OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode) {
    if (spec == nullptr) return paramErr;
    Location where;
    if (OSErr err = Locations::Locate(*spec, where)) return err;
    if (where.exists) return dupFNErr;
    if (OSErr fault = FileFaults::Met(FileFaults::Step::Create, where.path)) return fault;
    // O_EXCL makes the open fail if an item of that name appeared after Locate looked, so an
    // existing file is never taken over.
    FileDescriptor file(::open(where.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen()) return FileErrors::FromErrno(errno);
    file.Reset();
    // The file and its sidecar are made together or not at all: if the sidecar fails, the empty
    // file is removed again, and the same call can be repeated without meeting dupFNErr.
    if (OSErr err = WriteNewSidecar(where, creator, fileType)) {
        ::unlink(where.path.c_str());
        return err;
    }
    return noErr;
}

OSErr FSpDirCreate(const FSSpec* spec, ScriptCode, SInt32* createdDirID) {
    if (spec == nullptr) return paramErr;
    Location where;
    if (OSErr err = Locations::Locate(*spec, where)) return err;
    if (where.exists) return dupFNErr;
    if (::mkdir(where.path.c_str(), 0777) != 0) return FileErrors::FromErrno(errno);
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (OSErr err = Catalog::Get().FolderID(where.path, vRefNum, dirID)) return err;
    if (createdDirID != nullptr) *createdDirID = dirID;
    return noErr;
}

OSErr FSpDelete(const FSSpec* spec) {
    Location where;
    if (OSErr err = LocateExisting(spec, where)) return err;
    if (where.isRoot) return fBsyErr;
    // Folders branch off before the open-fork test; one holding a visible file, open or not, is
    // refused by RemoveFolder. A link to a folder goes on to the plain unlink.
    if (IsRealFolder(where.path)) return RemoveFolder(where.path);
    bool dataOpen = false, rsrcOpen = false;
    // An open path to either fork blocks the deletion, including a resource fork that so far lives
    // only in memory.
    ForkTable::Get().OpenForks(where.path, dataOpen, rsrcOpen);
    if (dataOpen || rsrcOpen) return fBsyErr;
    if (::unlink(where.path.c_str()) != 0) return FileErrors::FromErrno(errno);
    // The file is gone by now, so the outcome of the sidecar's removal does not change the result.
    Sidecar::Remove(where.path);
    Trash::Forget(where.folder, where.diskName);
    return noErr;
}

int FSUnlink(const char* path) {
    if (path == nullptr) {
        errno = EINVAL;
        return -1;
    }
    if (::unlink(path) != 0) return -1;
    // Removing the sidecar may set errno even though the unlink succeeded; the caller gets the
    // value from before that step.
    int saved = errno;
    Sidecar::Remove(PathNames::Absolute(path));
    errno = saved;
    return 0;
}

OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName) {
    Location where;
    if (OSErr err = LocateExisting(spec, where)) return err;
    if (where.isRoot) return paramErr;
    Location target;
    // The new name is looked up in the item's own folder, so a rename cannot change the parent.
    if (OSErr err =
            Locations::LocateIn(where.vRefNum, where.parID, where.folder,
                                Locations::NameOf(newName), MacNames::kMaxNameLength, target))
        return err;
    // The new name may stand for the item itself, for instance its present name or its shortened
    // form; that is a success with nothing to do. Any other existing item is a duplicate.
    if (target.exists) return target.path == where.path ? OSErr(noErr) : OSErr(dupFNErr);
    if (OSErr err = Renames::MoveWithSidecar(where.path, target.path)) return err;
    FSSpec renamed{};
    target.FillSpec(renamed);
    // Open forks are told only after the disk rename worked; on an error they keep the old path,
    // which is still right.
    Moved(where, target.path, renamed);
    return noErr;
}

OSErr FSpCatMove(const FSSpec* source, const FSSpec* dest) {
    Location where, folder;
    if (OSErr err = LocateExisting(source, where)) return err;
    if (dest == nullptr) return paramErr;
    if (where.isRoot) return badMovErr;
    // Whatever is wrong with the destination, be it a bad name, an unknown volume or a plain file,
    // is reported as dirNFErr.
    if (Locations::Locate(*dest, folder) != noErr || !folder.isFolder) return dirNFErr;
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    std::string into;
    // The catalog also gives the folder's canonical path in into; the comparisons below are made
    // on that text, so a destination reached through a link is judged by its real place.
    if (OSErr err = Catalog::Get().FolderID(folder.path, vRefNum, dirID, &into)) return err;
    if (vRefNum != where.vRefNum) return diffVolErr;
    // A folder cannot go into itself or below: moving "/v/a" into "/v/a/b" is refused, and so is
    // moving it into "/v/a", since IsWithin also accepts equal paths.
    if (where.isFolder && PathNames::IsWithin(into, where.path)) return badMovErr;
    std::string to = PathNames::Join(into, where.diskName);
    if (to == where.path) return noErr;
    bool intoTrash = Trash::IsFilesFolder(into);
    // The record is made before the move, so an item does not arrive in the Trash without one. If
    // the move then fails, the record is withdrawn below.
    if (intoTrash)
        if (OSErr err = Trash::Record(into, where.diskName, where.path)) return err;
    OSErr err = Renames::MoveWithSidecar(where.path, to);
    if (err == diffVolErr && !IsRealFolder(where.path)) {
        // Another file system of the same volume: copied, unless open paths would lose it.
        bool dataOpen = false, rsrcOpen = false;
        ForkTable::Get().OpenForks(where.path, dataOpen, rsrcOpen);
        err = dataOpen || rsrcOpen ? OSErr(fBsyErr) : Renames::CopyAcross(where.path, to);
    }
    if (err != noErr) {
        if (intoTrash) Trash::Forget(into, where.diskName);
        return err;
    }
    // Done only after success, so that an item whose move out of the Trash failed keeps its
    // record.
    Trash::Forget(where.folder, where.diskName);
    // The item is located afresh because its parent has changed and its Mac name may have too: a
    // shortened name contains the inode number, and a copy on another file system can have a
    // different one.
    Location moved;
    Locations::LocatePath(to, moved);
    FSSpec movedSpec{};
    moved.FillSpec(movedSpec);
    Moved(where, to, movedSpec);
    return noErr;
}
