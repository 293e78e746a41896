#pragma once
// Closes an open file's access path at the end of the scope.

#include "Platform/Core/MacTypes.h"

class MCloseFile {
public:
    explicit MCloseFile(SInt16 refNum) : mRefNum(refNum) {}
    ~MCloseFile();
    MCloseFile(const MCloseFile&) = delete;
    MCloseFile& operator=(const MCloseFile&) = delete;

private:
    SInt16 mRefNum;
};
