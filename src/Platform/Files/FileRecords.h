#pragma once
// The File Manager's records: file specifications, Finder information, the catalog, file and
// volume parameter blocks, open-file records and file-system references.
//
// Every record uses the host's alignment: FSSpec is 72 bytes here (70 with the old platform's
// two-byte packing, which would leave parID misaligned for every reference bound to it).

#include "Platform/Core/MacTypes.h"

struct FSSpec {
    SInt16 vRefNum;
    SInt32 parID;
    Str63 name;
};
static_assert(sizeof(FSSpec) == 72);

using FSSpecPtr = FSSpec*;
using ConstStr63Param = const unsigned char*;

// The folder IDs every volume has: the root folder and its parent.
enum : SInt32 {
    fsRtParID = 1,
    fsRtDirID = 2,
};

// Access permissions.
enum : SInt8 {
    fsCurPerm = 0,
    fsRdPerm = 1,
    fsWrPerm = 2,
    fsRdWrPerm = 3,
    fsRdWrShPerm = 4,
};

// Position modes of SetFPos and FSRead/FSWrite.
enum : UInt16 {
    fsAtMark = 0,
    fsFromStart = 1,
    fsFromLEOF = 2,
    fsFromMark = 3,
};

// Finder flags.
enum : UInt16 {
    kIsAlias = 0x8000,
    kIsInvisible = 0x4000,
    kHasBundle = 0x2000,
    kNameLocked = 0x1000,
    kIsStationery = 0x0800,
    kHasCustomIcon = 0x0400,
    kHasBeenInited = 0x0100,
};

// Bits of a catalog entry's attributes.
enum : UInt8 {
    kioFlAttribLockedMask = 0x01,
    kioFlAttribResOpenMask = 0x04,
    kioFlAttribDataOpenMask = 0x08,
    kioFlAttribDirMask = 0x10,
    kioFlAttribFileOpenMask = 0x80,
};

struct FInfo {
    OSType fdType;
    OSType fdCreator;
    UInt16 fdFlags;
    Point fdLocation;
    SInt16 fdFldr;
};

struct FXInfo {
    SInt16 fdIconID;
    SInt16 fdReserved[3];
    SInt8 fdScript;
    SInt8 fdXFlags;
    SInt16 fdComment;
    SInt32 fdPutAway; // the folder an item in the Trash came from
};

struct DInfo {
    Rect frRect;
    UInt16 frFlags;
    Point frLocation;
    SInt16 frView;
};

struct DXInfo {
    Point frScroll;
    SInt32 frOpenChain;
    SInt8 frScript;
    SInt8 frXFlags;
    SInt16 frComment;
    SInt32 frPutAway;
};

static_assert(sizeof(FInfo) == 16 && sizeof(FXInfo) == 16);
static_assert(sizeof(DInfo) == 16 && sizeof(DXInfo) == 16);

// The fields every parameter block begins with. Calls here are synchronous: the queue and
// completion fields are kept for the callers that clear them and are never used.
#define BM_PARAM_BLOCK_HEADER                                                                      \
    void* qLink;                                                                                   \
    SInt16 qType;                                                                                  \
    SInt16 ioTrap;                                                                                 \
    Ptr ioCmdAddr;                                                                                 \
    void* ioCompletion;                                                                            \
    OSErr ioResult;                                                                                \
    StringPtr ioNamePtr;                                                                           \
    SInt16 ioVRefNum

struct HFileInfo {
    BM_PARAM_BLOCK_HEADER;
    SInt16 ioFRefNum;
    SInt8 ioFVersNum;
    SInt8 filler1;
    SInt16 ioFDirIndex; // > 0: the n-th entry; 0: by name; < 0: the folder itself
    SInt8 ioFlAttrib;
    SInt8 ioACUser;
    FInfo ioFlFndrInfo;
    SInt32 ioDirID; // in: the folder; out: the file's number
    UInt16 ioFlStBlk;
    SInt32 ioFlLgLen;
    SInt32 ioFlPyLen;
    UInt16 ioFlRStBlk;
    SInt32 ioFlRLgLen;
    SInt32 ioFlRPyLen;
    UInt32 ioFlCrDat;
    UInt32 ioFlMdDat;
    UInt32 ioFlBkDat;
    FXInfo ioFlXFndrInfo;
    SInt32 ioFlParID;
    SInt32 ioFlClpSiz;
};

struct DirInfo {
    BM_PARAM_BLOCK_HEADER;
    SInt16 ioFRefNum;
    SInt8 ioFVersNum;
    SInt8 filler1;
    SInt16 ioFDirIndex;
    SInt8 ioFlAttrib;
    SInt8 ioACUser;
    DInfo ioDrUsrWds;
    SInt32 ioDrDirID; // in: the folder; out: the folder's own ID
    UInt16 ioDrNmFls; // entries in the folder
    SInt16 filler3[9];
    UInt32 ioDrCrDat;
    UInt32 ioDrMdDat;
    UInt32 ioDrBkDat;
    DXInfo ioDrFndrInfo;
    SInt32 ioDrParID;
};

union CInfoPBRec {
    HFileInfo hFileInfo;
    DirInfo dirInfo;
};
using CInfoPBPtr = CInfoPBRec*;

struct HIOParam {
    BM_PARAM_BLOCK_HEADER;
    SInt16 ioRefNum;
    SInt8 ioVersNum;
    SInt8 ioPermssn;
    Ptr ioMisc;
    Ptr ioBuffer;
    SInt32 ioReqCount;
    SInt32 ioActCount;
    SInt16 ioPosMode;
    SInt32 ioPosOffset;
};

struct HFileParam {
    BM_PARAM_BLOCK_HEADER;
    SInt16 ioFRefNum;
    SInt8 ioFVersNum;
    SInt8 filler1;
    SInt16 ioFDirIndex; // > 0: the n-th file of the folder (folders are skipped); else by name
    SInt8 ioFlAttrib;
    SInt8 ioFlVersNum;
    FInfo ioFlFndrInfo;
    SInt32 ioDirID; // in: the folder; out: the file's number
    UInt16 ioFlStBlk;
    SInt32 ioFlLgLen;
    SInt32 ioFlPyLen;
    UInt16 ioFlRStBlk;
    SInt32 ioFlRLgLen;
    SInt32 ioFlRPyLen;
    UInt32 ioFlCrDat;
    UInt32 ioFlMdDat;
};

struct HVolumeParam {
    BM_PARAM_BLOCK_HEADER;
    SInt32 filler2;
    SInt16 ioVolIndex; // > 0: the n-th volume; 0: by ioVRefNum; < 0: by name, else ioVRefNum
    UInt32 ioVCrDate;
    UInt32 ioVLsMod;
    SInt16 ioVAtrb;
    UInt16 ioVNmFls;
    UInt16 ioVBitMap;
    UInt16 ioAllocPtr;
    UInt16 ioVNmAlBlks;
    UInt32 ioVAlBlkSiz;
    UInt32 ioVClpSiz;
    UInt16 ioAlBlSt;
    UInt32 ioVNxtCNID;
    UInt16 ioVFrBlk;
    UInt16 ioVSigWord;
    SInt16 ioVDrvInfo;
    SInt16 ioVDRefNum;
    SInt16 ioVFSID;
    UInt32 ioVBkUp;
    SInt16 ioVSeqNum;
    UInt32 ioVWrCnt;
    UInt32 ioVFilCnt;
    UInt32 ioVDirCnt;
    SInt32 ioVFndrInfo[8];
};

union HParamBlockRec {
    HIOParam ioParam;
    HFileParam fileParam;
    HVolumeParam volumeParam;
};
using HParmBlkPtr = HParamBlockRec*;

// Volume attributes: the software lock bit of ioVAtrb.
enum : SInt16 {
    kVolumeSoftwareLockMask = SInt16(0x8000),
};

struct FCBPBRec {
    BM_PARAM_BLOCK_HEADER;
    SInt16 ioRefNum;
    SInt16 filler;
    SInt16 ioFCBIndx; // 0: the file of ioRefNum
    SInt16 filler1;
    SInt32 ioFCBFlNm;
    SInt16 ioFCBFlags;
    UInt16 ioFCBStBlk;
    SInt32 ioFCBEOF;
    SInt32 ioFCBPLen;
    SInt32 ioFCBCrPs;
    SInt16 ioFCBVRefNum;
    SInt32 ioFCBClpSiz;
    SInt32 ioFCBParID;
};
using FCBPBPtr = FCBPBRec*;

#undef BM_PARAM_BLOCK_HEADER

// What PBHGetVolParmsSync reports of a volume.
struct GetVolParmsInfoBuffer {
    SInt16 vMVersion;
    SInt32 vMAttrib;
    Handle vMLocalHand;
    SInt32 vMServerAdr;
    SInt32 vMVolumeGrade;
    SInt16 vMForeignPrivID;
    SInt32 vMExtendedAttributes;
    void* vMDeviceID;
    UInt32 vMMaxNameLength;
};

// A reference to an existing file or folder, made on demand and not kept across runs.
struct FSRef {
    UInt8 hidden[80];
};

using UniCharCount = UInt32;
using TextEncoding = UInt32;
constexpr TextEncoding kTextEncodingUnknown = 0xFFFF;

struct HFSUniStr255 {
    UInt16 length;
    UniChar unicode[255];
};

// What FSGetCatalogInfo reports; the bitmap says which fields to fill.
using FSCatalogInfoBitmap = UInt32;
enum : FSCatalogInfoBitmap {
    kFSCatInfoNone = 0,
    kFSCatInfoNodeFlags = 0x00000002,
    kFSCatInfoVolume = 0x00000004,
    kFSCatInfoParentDirID = 0x00000008,
    kFSCatInfoNodeID = 0x00000010,
    kFSCatInfoDataSizes = 0x00004000,
    kFSCatInfoRsrcSizes = 0x00008000,
    kFSCatInfoFinderInfo = 0x00000800,
    kFSCatInfoFinderXInfo = 0x00001000,
};

// What FSGetVolumeInfo reports besides the volume's name and root: no field of the volume
// information is kept here, so the bitmap must be kFSVolInfoNone.
using FSVolumeRefNum = SInt16;
using ItemCount = UInt32;
using FSVolumeInfoBitmap = UInt32;
enum : FSVolumeInfoBitmap { kFSVolInfoNone = 0 };
struct FSVolumeInfo;

enum : UInt16 {
    kFSNodeLockedMask = 0x0001,
    kFSNodeIsDirectoryMask = 0x0010,
};

struct FSCatalogInfo {
    UInt16 nodeFlags;
    SInt16 volume;
    UInt32 parentDirID;
    UInt32 nodeID;
    UInt64 dataLogicalSize;
    UInt64 rsrcLogicalSize;
    UInt8 finderInfo[16];    // FInfo of a file, DInfo of a folder
    UInt8 extFinderInfo[16]; // FXInfo or DXInfo
};
