/*
 * Closes the file on destruction; reference number 0 means there is nothing to close.
 */
#include "Toolbox/MCloseFile.h"

#include "Platform/Files/Files.h"

MCloseFile::~MCloseFile() {
    if (mRefNum != 0) FSClose(mRefNum);
    mRefNum = 0;
}
