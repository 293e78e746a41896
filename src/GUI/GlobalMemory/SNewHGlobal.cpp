/*
 * Allocates or adopts a block and frees it on destruction, unless Detach has taken it.
 */
#include "GUI/GlobalMemory/SNewHGlobal.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

SNewHGlobal::SNewHGlobal(char** handle) : SHGlobal(handle) {}

SNewHGlobal::SNewHGlobal(SInt16 flags, SInt32 size) : SHGlobal(GlobalAlloc(UInt16(flags), size)) {
    // The object is still built, so a caller learns of the failure from the null handle.
    if (mHandle == nullptr) CReportError::ReportError(__FILE__, 71, 0);
}

SNewHGlobal::~SNewHGlobal() {
    if (mHandle != nullptr) GlobalFree(mHandle);
    mHandle = nullptr;
}

char** SNewHGlobal::Detach() {
    char** handle = mHandle;
    mHandle = nullptr;
    return handle;
}
