#include "Toolbox/MVolParms.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"

MVolParms::MVolParms(SInt16 vRefNum) {
    HParamBlockRec pb{};
    pb.ioParam.ioVRefNum = vRefNum;
    pb.ioParam.ioBuffer = reinterpret_cast<Ptr>(&mParms);
    pb.ioParam.ioReqCount = kAskedLength;
    if (OSErr err = PBHGetVolParmsSync(&pb)) LException::Throw(err);
}
