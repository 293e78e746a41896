/*
 * Makes a folder if needed and returns its volume and ID. An existing folder is accepted, while a
 * file of that name gives dupFNErr; missing parents are not made.
 */
#include "GUI/Application/Startup/StartupFolders.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/FileErrors.h"

#include <cerrno>
#include <sys/stat.h>

OSErr EnsureFolder(const std::string& path, unsigned mode, SInt16& vRefNum, SInt32& dirID) {
    if (::mkdir(path.c_str(), mode_t(mode)) != 0 && errno != EEXIST)
        return FileErrors::FromErrno(errno);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dupFNErr;
    return Catalog::Get().FolderID(path, vRefNum, dirID);
}
