#pragma once
// The Process Manager: serial numbers of processes and what is known about the current one.
//
// A process is named by a serial number of two halves. The constants kNoProcess,
// kSystemProcess and kCurrentProcess (high half 0) stand for processes without naming them;
// real processes have the high half 1 and their process id as the low half. Only the
// current process can be asked for its information.

#include "Platform/Core/MacTypes.h"

#include <string>

struct FSSpec;

struct ProcessSerialNumber {
    UInt32 highLongOfPSN;
    UInt32 lowLongOfPSN;
};

enum : UInt32 {
    kNoProcess = 0,
    kSystemProcess = 1,
    kCurrentProcess = 2,
};

enum : OSErr {
    procNotFound = -600,
};

struct ProcessInfoRec {
    UInt32 processInfoLength;
    StringPtr processName; // room for a length-byte string of 31 characters, or null
    ProcessSerialNumber processNumber;
    UInt32 processType;
    OSType processSignature;
    UInt32 processMode;
    Ptr processLocation;
    UInt32 processSize;
    UInt32 processFreeMem;
    ProcessSerialNumber processLauncher;
    UInt32 processLaunchDate;
    UInt32 processActiveTime;
    FSSpec* processAppSpec; // filled with the program file's specification, or null
};

// The length callers put into processInfoLength: the record's length on the old platform.
constexpr UInt32 kProcessInfoRecLength = 60;

OSErr GetCurrentProcess(ProcessSerialNumber* currentPSN);
// The process whose window is active: the current one while the application is in front.
OSErr GetFrontProcess(ProcessSerialNumber* frontProcess);
OSErr SameProcess(const ProcessSerialNumber* psn1, const ProcessSerialNumber* psn2,
                  Boolean* result);
// Fills the record: the name of the program file, type 'APPL', the signature and, when
// processAppSpec is given, the program file's specification. A record length below
// kProcessInfoRecLength is paramErr; a program file the File Manager cannot name gives its
// result.
OSErr GetProcessInformation(const ProcessSerialNumber* psn, ProcessInfoRec* info);

// The program file of the process (the target of /proc/self/exe), as a POSIX path.
OSErr GetProcessExecutablePath(const ProcessSerialNumber* psn, std::string& path);

// The application's signature, which the old platform read from the application bundle; the
// application sets it once at start-up ('????' until then).
void SetCurrentProcessSignature(OSType signature);
OSType GetCurrentProcessSignature();

// Kept by the window layer: whether one of the application's windows is active.
void SetCurrentProcessIsFront(Boolean isFront);
