#include "Toolbox/StFolderIterator.h"

#include "Platform/Files/Files.h"

bool StFolderIterator::Next(HFileParam& pb) {
    pb.ioVRefNum = mVRefNum;
    pb.ioDirID = mDirID;
    if (pb.ioNamePtr != nullptr) pb.ioNamePtr[0] = 0;
    pb.ioFDirIndex = ++mIndex;
    pb.ioResult = noErr;
    HParamBlockRec block{};
    block.fileParam = pb;
    OSErr err = PBHGetFInfoSync(&block);
    pb = block.fileParam;
    return err == noErr;
}
