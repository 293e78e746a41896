#pragma once
// The Desktop Manager: a desktop database for each volume, holding icons by creator, file type
// and icon type, the applications of creators, and comments of files. The layer keeps each
// database for the process; an icon that none was added for comes from the desktop's icon theme
// for the content type of the file type (through GIO), in the six classic kinds.

#include "Platform/Files/FileRecords.h"

struct DTPBRec {
    void* qLink;
    SInt16 qType;
    SInt16 ioTrap;
    Ptr ioCmdAddr;
    void* ioCompletion;
    OSErr ioResult;
    StringPtr ioNamePtr;
    SInt16 ioVRefNum;
    SInt16 ioDTRefNum;
    SInt16 ioIndex;
    SInt32 ioTagInfo;
    Ptr ioDTBuffer;
    SInt32 ioDTReqCount;
    SInt32 ioDTActCount;
    SInt8 ioFiller1;
    UInt8 ioIconType;
    SInt16 ioFiller2;
    SInt32 ioDirID;
    OSType ioFileCreator;
    OSType ioFileType;
    SInt32 ioFiller3;
    SInt32 ioDTLgLen;
    SInt32 ioDTPhyLen;
    SInt16 ioFiller4[14];
    SInt32 ioAPPLParID;
};
using DTPBPtr = DTPBRec*;

enum : OSErr {
    afpItemNotFound = -5012,
};

// The database of the volume named by ioVRefNum (or, when ioNamePtr is set, by that name): its
// reference number in ioDTRefNum. nsvErr for no such volume.
OSErr PBDTGetPath(DTPBPtr paramBlock);
OSErr PBDTCloseDown(DTPBPtr paramBlock);
OSErr PBDTDeleteSync(DTPBPtr paramBlock);
OSErr PBDTFlushSync(DTPBPtr paramBlock);
OSErr PBDTResetSync(DTPBPtr paramBlock);
OSErr PBDTGetInfoSync(DTPBPtr paramBlock);

// Icons: ioDTBuffer and ioDTReqCount the data, ioIconType 1 to 6 (the kinds 'ICN#', 'icl4',
// 'icl8', 'ics#', 'ics4', 'ics8'), ioFileType and ioFileCreator.
OSErr PBDTAddIconSync(DTPBPtr paramBlock);
OSErr PBDTGetIconSync(DTPBPtr paramBlock);
// The ioIndex'th icon (from 1) of ioFileCreator: ioIconType, ioFileType and ioDTActCount (its
// size); afpItemNotFound past the last.
OSErr PBDTGetIconInfoSync(DTPBPtr paramBlock);

// Applications: ioNamePtr and ioDirID the application, ioFileCreator its creator; GetAPPL
// gives the ioIndex'th (from 1) in ioNamePtr and ioAPPLParID.
OSErr PBDTAddAPPLSync(DTPBPtr paramBlock);
OSErr PBDTRemoveAPPLSync(DTPBPtr paramBlock);
OSErr PBDTGetAPPLSync(DTPBPtr paramBlock);

// Comments: ioNamePtr and ioDirID the file; ioDTBuffer and ioDTReqCount the comment (at most
// 200 bytes kept); GetComment gives its length in ioDTActCount.
OSErr PBDTSetCommentSync(DTPBPtr paramBlock);
OSErr PBDTRemoveCommentSync(DTPBPtr paramBlock);
OSErr PBDTGetCommentSync(DTPBPtr paramBlock);
