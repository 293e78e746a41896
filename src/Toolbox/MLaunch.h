#pragma once
// Launches an application when it is made. The launch block points at the object's own copy
// of the application's file specification, so the object is never copied.

#include "Platform/Processes/Launching.h"

class MLaunch {
public:
    // Note the order: control flags before file flags. A failure is thrown with the Process
    // Manager's result.
    MLaunch(const FSSpec& application, AppParameters* parameters, UInt16 launchControlFlags,
            UInt16 launchFileFlags);
    MLaunch(const MLaunch&) = delete;
    MLaunch& operator=(const MLaunch&) = delete;

    // The block as the Process Manager left it: the new process's serial number and sizes.
    const LaunchParamBlockRec& Block() const { return mBlock; }

private:
    LaunchParamBlockRec mBlock;
    FSSpec mApplication;
};
