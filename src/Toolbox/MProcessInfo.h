#pragma once
// What the Process Manager knows about a process, read once at construction. The record
// points into the object, so the object is never copied.

#include "Platform/Files/FileRecords.h"
#include "Platform/Processes/Processes.h"

class MPSN;

class MProcessInfo {
public:
    explicit MProcessInfo(const MPSN& process);
    MProcessInfo(const MProcessInfo&) = delete;
    MProcessInfo& operator=(const MProcessInfo&) = delete;

    // The process name, a length-byte string inside the object.
    ConstStringPtr Name() const { return mName; }
    // The application's file specification, inside the object.
    const FSSpec* AppSpec() const { return &mAppSpec; }
    OSType Signature() const { return mInfo.processSignature; }

private:
    ProcessInfoRec mInfo;
    Str31 mName;
    FSSpec mAppSpec;
};
