#include "Toolbox/MLaunch.h"

#include "Platform/Core/LException.h"

MLaunch::MLaunch(const FSSpec& application, AppParameters* parameters, UInt16 launchControlFlags,
                 UInt16 launchFileFlags)
    : mBlock{}, mApplication(application) {
    mBlock.launchBlockID = extendedBlock;
    mBlock.launchEPBLength = extendedBlockLen;
    mBlock.launchFileFlags = launchFileFlags;
    mBlock.launchControlFlags = launchControlFlags;
    mBlock.launchAppSpec = &mApplication;
    mBlock.launchAppParameters = parameters;
    LException::ThrowIfOSErr(LaunchApplication(&mBlock));
}
