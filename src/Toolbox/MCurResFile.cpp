/*
 * Reads the current file before UseResFile changes it, so the destructor can restore it.
 */
#include "Toolbox/MCurResFile.h"

#include "Platform/Resources/MacResources.h"

MCurResFile::MCurResFile() : mKept(CurResFile()) {}

MCurResFile::MCurResFile(SInt16 refNum) : mKept(CurResFile()) {
    UseResFile(refNum);
}

MCurResFile::~MCurResFile() {
    UseResFile(mKept);
}
