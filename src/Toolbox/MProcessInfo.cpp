#include "Toolbox/MProcessInfo.h"

#include "Toolbox/MPSN.h"

MProcessInfo::MProcessInfo(const MPSN& process) : mInfo{}, mName{} {
    mInfo.processInfoLength = kProcessInfoRecLength;
    mInfo.processName = mName;
    // The application's file specification is not asked for until file specifications exist.
    mInfo.processAppSpec = nullptr;
    process.GetInformation(mInfo);
}
