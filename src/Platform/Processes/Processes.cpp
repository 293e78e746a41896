/*
 * Answers questions about processes by serial number, with details only for the running one.
 * Resolve turns the current-process constant into the real number built from getpid, and IsCurrent
 * and SameProcess compare the resolved numbers. The program's name and file come from
 * /proc/self/exe, while the signature and the front state are globals that the setters change.
 */
#include "Platform/Processes/Processes.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

constexpr UInt32 kRealProcess = 1; // high half of the number of a real process
constexpr OSType kUnknownSignature = FourCC("????");
constexpr UInt32 kApplicationType = FourCC("APPL");
constexpr size_t kMaxNameLength = 31;

OSType sSignature = kUnknownSignature;
bool sIsFront = true;

ProcessSerialNumber CurrentNumber() {
    return {kRealProcess, UInt32(getpid())};
}

// The number with kCurrentProcess resolved; false for a number that names nothing.
bool Resolve(const ProcessSerialNumber& psn, ProcessSerialNumber& resolved) {
    // {0, 2} becomes {1, own process id}. {0, 0} and {0, 1} pass unchanged, while {0, 3} and {2,
    // 5} are refused. A number with high half 1 is accepted without asking whether that process
    // exists.
    if (psn.highLongOfPSN == 0 && psn.lowLongOfPSN == kCurrentProcess) {
        resolved = CurrentNumber();
        return true;
    }
    resolved = psn;
    if (psn.highLongOfPSN == 0) return psn.lowLongOfPSN < kCurrentProcess;
    return psn.highLongOfPSN == kRealProcess;
}

// True for both spellings of the current process, the constant and the real number; null is simply
// not current.
bool IsCurrent(const ProcessSerialNumber* psn) {
    ProcessSerialNumber resolved;
    ProcessSerialNumber current = CurrentNumber();
    return psn != nullptr && Resolve(*psn, resolved) &&
           resolved.highLongOfPSN == current.highLongOfPSN &&
           resolved.lowLongOfPSN == current.lowLongOfPSN;
}

OSErr ExecutablePath(std::string& path) {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink adds no terminator and cuts a long target silently, so a completely filled buffer
    // is treated as a failure.
    if (length <= 0 || size_t(length) >= sizeof buffer) return fnfErr;
    path.assign(buffer, size_t(length));
    return noErr;
}

// The program file's name as a length-byte string; bytes outside ASCII become '?'.
void CopyName(const std::string& path, StringPtr name) {
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // string.
    std::string base = path.substr(path.find_last_of('/') + 1);
    // Counts bytes, not characters, so a two-byte UTF-8 letter becomes two question marks. The
    // caller's buffer needs 32 bytes: the length and up to 31 more.
    size_t length = std::min(base.size(), kMaxNameLength);
    name[0] = UInt8(length);
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(base[i]);
        name[i + 1] = c < 0x80 ? c : '?';
    }
}

// The file specification of the program file at the path.
OSErr MakeSpec(const std::string& path, FSSpec* spec) {
    FSRef ref;
    if (OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr))
        return err;
    return FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr);
}

} // namespace

OSErr GetCurrentProcess(ProcessSerialNumber* currentPSN) {
    if (currentPSN == nullptr) return paramErr;
    *currentPSN = CurrentNumber();
    return noErr;
}

OSErr GetFrontProcess(ProcessSerialNumber* frontProcess) {
    if (frontProcess == nullptr) return paramErr;
    // Another program's window is active: no process of ours is in front.
    *frontProcess = sIsFront ? CurrentNumber() : ProcessSerialNumber{0, kNoProcess};
    return noErr;
}

OSErr SameProcess(const ProcessSerialNumber* psn1, const ProcessSerialNumber* psn2,
                  Boolean* result) {
    if (psn1 == nullptr || psn2 == nullptr || result == nullptr) return paramErr;
    ProcessSerialNumber a, b;
    // The result is left unwritten when either number names nothing. {0, 2} and the real number of
    // this process compare equal.
    if (!Resolve(*psn1, a) || !Resolve(*psn2, b)) return procNotFound;
    *result = a.highLongOfPSN == b.highLongOfPSN && a.lowLongOfPSN == b.lowLongOfPSN;
    return noErr;
}

OSErr GetProcessInformation(const ProcessSerialNumber* psn, ProcessInfoRec* info) {
    // The caller must set the length, processName and processAppSpec beforehand, since they are
    // read as input.
    if (psn == nullptr || info == nullptr || info->processInfoLength < kProcessInfoRecLength)
        return paramErr;
    if (!IsCurrent(psn)) return procNotFound;
    std::string path;
    if (OSErr err = ExecutablePath(path)) return err;
    // The steps that can fail come before the other fields are filled, so an error leaves those
    // untouched.
    if (info->processAppSpec != nullptr) {
        if (OSErr err = MakeSpec(path, info->processAppSpec)) return err;
    }
    if (info->processName != nullptr) CopyName(path, info->processName);
    info->processNumber = CurrentNumber();
    info->processType = kApplicationType;
    info->processSignature = sSignature;
    info->processMode = 0;
    info->processLocation = nullptr;
    info->processSize = 0;
    info->processFreeMem = 0;
    info->processLauncher = {0, kNoProcess};
    info->processLaunchDate = 0;
    info->processActiveTime = 0;
    return noErr;
}

OSErr GetProcessExecutablePath(const ProcessSerialNumber* psn, std::string& path) {
    if (psn == nullptr) return paramErr;
    if (!IsCurrent(psn)) return procNotFound;
    return ExecutablePath(path);
}

void SetCurrentProcessSignature(OSType signature) {
    sSignature = signature;
}

OSType GetCurrentProcessSignature() {
    return sSignature;
}

void SetCurrentProcessIsFront(Boolean isFront) {
    // Takes effect at the next GetFrontProcess call, which reports kNoProcess while this is false.
    sIsFront = isFront != 0;
}
