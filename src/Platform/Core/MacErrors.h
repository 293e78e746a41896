#pragma once
// Result codes of the old platform that the layer reports.

#include "Platform/Core/MacTypes.h"

enum : OSErr {
    userCanceledErr = -128,
    paramErr = -50,
    unimpErr = -4,
    // Device Manager: reads and writes that run past the data
    readErr = -19,
    writErr = -20,
    // File Manager
    dirFulErr = -33,
    dskFulErr = -34,
    nsvErr = -35,
    ioErr = -36,
    bdNamErr = -37,
    fnOpnErr = -38,
    eofErr = -39,
    posErr = -40,
    mFulErr = -41,
    tmfoErr = -42,
    fnfErr = -43,
    wPrErr = -44,
    fLckdErr = -45,
    vLckdErr = -46,
    fBsyErr = -47,
    dupFNErr = -48,
    opWrErr = -49,
    rfNumErr = -51,
    gfpErr = -52,
    volOffLinErr = -53,
    permErr = -54,
    wrPermErr = -61,
    dirNFErr = -120,
    badMovErr = -122,
    fidNotFound = -1300,
    notAFileErr = -1302,
    diffVolErr = -1303,
    fsDataTooBigErr = -1310,
    errFSBadFSRef = -1401,
    pathTooLongErr = -2110,
    afpAccessDenied = -5000,
    // Memory Manager
    memFullErr = -108,
    nilHandleErr = -109,
    memWZErr = -111,
    memPurErr = -112,
    memLockedErr = -117,
    // Resource Manager
    resNotFound = -192,
    resFNotFound = -193,
    addResFailed = -194,
    rmvResFailed = -196,
    resAttrErr = -198,
    mapReadErr = -199,
    eofErrRes = -39,
};
