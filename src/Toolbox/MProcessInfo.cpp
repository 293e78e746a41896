/*
 * Points the record at the object's own name and file buffers before the query fills them.
 */
#include "Toolbox/MProcessInfo.h"

#include "Toolbox/MPSN.h"

MProcessInfo::MProcessInfo(const MPSN& process) : mInfo{}, mName{}, mAppSpec{} {
    mInfo.processInfoLength = kProcessInfoRecLength;
    mInfo.processName = mName;
    mInfo.processAppSpec = &mAppSpec;
    process.GetInformation(mInfo);
}
