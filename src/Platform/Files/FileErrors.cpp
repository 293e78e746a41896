/*
 * Maps errno values to File Manager results and keeps a single message about the latest sidecar
 * fault, shared by all threads and replaced by each new one.
 */
#include "Platform/Files/FileErrors.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <cerrno>
#include <mutex>

namespace {

std::mutex sMessageLock;
std::string sMessage;

} // namespace

namespace FileErrors {

OSErr FromErrno(int error) {
    switch (error) {
    case 0:
        return noErr;
    case ENOENT:
        return fnfErr;
    case ENOTDIR:
    case ELOOP:
        return dirNFErr;
    case EEXIST:
        return dupFNErr;
    case EACCES:
        return afpAccessDenied;
    case EPERM:
        return permErr;
    case EROFS:
        return wPrErr;
    // A used-up quota and a file grown past its size limit also count as a full disk, since the
    // write can't go further.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return dskFulErr;
    case EMFILE:
    case ENFILE:
        return tmfoErr;
    case ENAMETOOLONG:
        return bdNamErr;
    case EBUSY:
    case ENOTEMPTY:
    case ETXTBSY:
        return fBsyErr;
    case EISDIR:
        return notAFileErr;
    case EXDEV:
        return diffVolErr;
    case EINVAL:
        return paramErr;
    case ENOMEM:
        return memFullErr;
    // An errno without a case of its own becomes ioErr, so it can't pass for success.
    default:
        return ioErr;
    }
}

OSErr SidecarFault(std::string message) {
    std::lock_guard<std::mutex> lock(sMessageLock);
    sMessage = std::move(message);
    return ioErr;
}

} // namespace FileErrors

const std::string& Files::LastErrorMessage() {
    std::lock_guard<std::mutex> lock(sMessageLock);
    return sMessage;
}
