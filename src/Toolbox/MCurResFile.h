#pragma once
// Keeps the current resource file for the length of a scope, optionally making another one
// current; the kept file is current again at the end, also when an exception leaves.

#include "Platform/Core/MacTypes.h"

class MCurResFile {
public:
    MCurResFile();
    explicit MCurResFile(SInt16 refNum);
    ~MCurResFile();
    MCurResFile(const MCurResFile&) = delete;
    MCurResFile& operator=(const MCurResFile&) = delete;

    operator SInt16() const { return mKept; }

private:
    SInt16 mKept;
};
