#pragma once
// The File Manager over the POSIX file system.
//
// Volumes are the mounted file systems that matter: the root file system (reference number -1,
// named "Computer") and removable media mounted under /media, /run/media or /mnt. A volume's
// root folder has directory ID 2; any other folder's ID is its inode number when that fits in
// 31 bits and is free, otherwise one assigned for the process. The layer remembers the path of
// every folder it has handed out an ID for.
//
// Names are Mac Roman here and UTF-8 on disk. A name from the program is always one path
// component: a '/' in it is stored as ':' on disk (and back), while ':' itself, NUL, "." and
// "..", and names beginning with "._" (the sidecars) are refused with bdNamErr. A name on disk
// that has no Mac Roman form, or is longer than 63 Mac Roman bytes, is shown shortened with '#'
// and the item's number in hexadecimal, and that name finds the item again.
//
// A file's data fork is the file itself. Its type, creator and Finder flags and its resource
// fork live in an AppleDouble sidecar "._name" beside it; without one the fork is empty and
// the type comes from the name's extension. A damaged sidecar is refused with ioErr (see
// LastErrorMessage) by the calls that need its contents; the data fork stays readable. A sidecar
// whose entries would no longer fit its entry count once the Finder information and resource
// fork are added is not rewritten: the calls that would change it fail with ioErr.

#include "Platform/Files/FileRecords.h"

#include <string>

OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec);

OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag);
OSErr FSpDirCreate(const FSSpec* spec, ScriptCode scriptTag, SInt32* createdDirID);
// An open file is busy (fBsyErr), as on the old platform; FSUnlink removes it anyway.
OSErr FSpDelete(const FSSpec* spec);
OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName);
// Moves the item into the folder named by dest; refuses to replace an item of the same name.
OSErr FSpCatMove(const FSSpec* source, const FSSpec* dest);
// Swaps the contents of two files, data and sidecar together; names stay where they are.
OSErr FSpExchangeFiles(const FSSpec* source, const FSSpec* dest);

OSErr FSpGetFInfo(const FSSpec* spec, FInfo* fndrInfo);
OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* fndrInfo);

OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum);
OSErr FSpOpenRF(const FSSpec* spec, SInt8 permission, SInt16* refNum);
// Reads or writes at the mark; a short read at the end of the fork is eofErr with the count.
OSErr FSRead(SInt16 refNum, SInt32* count, void* buffPtr);
OSErr FSWrite(SInt16 refNum, SInt32* count, const void* buffPtr);
OSErr GetEOF(SInt16 refNum, SInt32* logEOF);
OSErr SetEOF(SInt16 refNum, SInt32 logEOF);
OSErr GetFPos(SInt16 refNum, SInt32* filePos);
OSErr SetFPos(SInt16 refNum, SInt16 posMode, SInt32 posOff);
// Makes what was written through the access path reach the disk: fsync of a data fork; a
// changed resource fork is written into its sidecar, which is synced.
OSErr FSFlushFork(SInt16 refNum);
// Writes a changed resource fork to the sidecar and closes the access path.
OSErr FSClose(SInt16 refNum);

OSErr PBGetCatInfoSync(CInfoPBPtr paramBlock);
OSErr PBSetCatInfoSync(CInfoPBPtr paramBlock);
OSErr PBHGetFInfoSync(HParmBlkPtr paramBlock);
OSErr PBHSetFInfoSync(HParmBlkPtr paramBlock);
OSErr PBGetFCBInfoSync(FCBPBPtr paramBlock);

OSErr PBHGetVInfoSync(HParmBlkPtr paramBlock);
// Copies at most ioReqCount bytes of a GetVolParmsInfoBuffer to ioBuffer.
OSErr PBHGetVolParmsSync(HParmBlkPtr paramBlock);
// The default volume and folder: the process's working directory until HSetVol changes it.
OSErr HGetVol(StringPtr volName, SInt16* vRefNum, SInt32* dirID);
OSErr HSetVol(ConstStr63Param volName, SInt16 vRefNum, SInt32 dirID);

// The volume of the reference number (volumeIndex 0) or the volumeIndex-th mounted volume: its
// number, its name as the layer names its volumes (UTF-16) and its root folder; any output may be
// null. nsvErr for no such volume, paramErr for information asked for in the bitmap.
OSErr FSGetVolumeInfo(FSVolumeRefNum volume, ItemCount volumeIndex, FSVolumeRefNum* actualVolume,
                      FSVolumeInfoBitmap whichInfo, FSVolumeInfo* info, HFSUniStr255* volumeName,
                      FSRef* rootDirectory);

OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef);
// The item's POSIX path (UTF-8); pathTooLongErr when it does not fit with its terminator.
OSErr FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize);
OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory);
// Any of the outputs may be null.
OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
                       HFSUniStr255* outName, FSSpec* fsSpec, FSRef* parentRef);
// The Unicode names are the names on disk, with ':' of the POSIX name shown as '/'.
OSErr FSMakeFSRefUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                         TextEncoding textEncodingHint, FSRef* newRef);
OSErr FSCreateFileUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                          FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* catalogInfo,
                          FSRef* newRef, FSSpec* newSpec);
OSErr FSDeleteObject(const FSRef* ref);

// Removes the file at the POSIX path, with its sidecar, even while it is open; 0 on success,
// -1 with errno set as unlink sets it.
int FSUnlink(const char* path);

namespace Files {
// What was wrong with the last sidecar that could not be read or written, for the error log.
const std::string& LastErrorMessage();
// Makes files with this extension (without the dot, any case) that have no sidecar show the
// type and creator; the application registers its document types at start-up.
void SetExtensionFileType(const std::string& extension, OSType fileType, OSType creator);
} // namespace Files
