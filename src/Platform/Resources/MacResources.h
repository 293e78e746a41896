#pragma once
// The Resource Manager: typed, numbered resources in open resource files.
//
// Open files form a chain; the file opened last is searched first. One file is current:
// the Get1... and Count1... calls work in it alone, the others search from it down the
// chain to the file opened first. Reference number 0 is the system file, which here holds
// nothing. Every call sets the result that ResError reports.
//
// A resource handle is a Memory Manager handle with the resource bit set. It belongs to its
// file's map, which disposes of it when the file is closed; a repeated get returns the same
// handle. A handle given up with DetachResource or RemoveResource belongs to the caller.
//
// Files are opened through MacResources::OpenFork (Platform/Resources/ResourceFork.h) or
// MacResources::OpenResourceFile (Platform/Files/ResourceFiles.h).

#include "Platform/Core/MacTypes.h"

// Attributes of a resource.
enum : SInt16 {
    resSysHeap = 64,
    resPurgeable = 32,
    resLocked = 16,
    resProtected = 8,
    resPreload = 4,
    resChanged = 2,
};

// Attributes of a resource map.
enum : SInt16 {
    mapReadOnly = 128,
    mapCompact = 64,
    mapChanged = 32,
};

OSErr ResError();

SInt16 CurResFile();
// An unknown reference number (-1 of a file that did not open, or a closed file) fails with
// resFNotFound and leaves no file current, so the calls that follow fail too instead of
// working in some other file.
void UseResFile(SInt16 refNum);
// Writes the file's changes, disposes of its resource handles and takes it off the chain.
void CloseResFile(SInt16 refNum);
// Writes the file's changes through its write-back.
void UpdateResFile(SInt16 refNum);

// Whether getting a resource reads its data; when off, gets return empty handles.
void SetResLoad(Boolean load);
Boolean LMGetResLoad();

Handle GetResource(ResType theType, SInt16 theID);
Handle Get1Resource(ResType theType, SInt16 theID);
// Names compare as EqualString compares them without regard to case: É finds é, not e.
Handle GetNamedResource(ResType theType, ConstStr255Param name);
Handle Get1NamedResource(ResType theType, ConstStr255Param name);
// Indexes count from 1.
Handle GetIndResource(ResType theType, SInt16 index);
Handle Get1IndResource(ResType theType, SInt16 index);
SInt16 CountResources(ResType theType);
SInt16 Count1Resources(ResType theType);
SInt16 Count1Types();
void Get1IndType(ResType* theType, SInt16 index);

void LoadResource(Handle theResource);
void ReleaseResource(Handle theResource);
void DetachResource(Handle theResource);
SInt16 HomeResFile(Handle theResource);

// name may be null.
void GetResInfo(Handle theResource, SInt16* theID, ResType* theType, StringPtr name);
// A null name keeps the name; an empty one removes it.
void SetResInfo(Handle theResource, SInt16 theID, ConstStr255Param name);
SInt16 GetResAttrs(Handle theResource);
void SetResAttrs(Handle theResource, SInt16 attrs);

// Adds the handle to the current file as a changed resource; the map owns it from then on.
// name may be null. A type and ID already in the file are refused with addResFailed.
void AddResource(Handle theData, ResType theType, SInt16 theID, ConstStr255Param name);
// Takes the resource out of its map; the handle becomes the caller's.
void RemoveResource(Handle theResource);
void ChangedResource(Handle theResource);
// Writes the file of a changed resource at once.
void WriteResource(Handle theResource);

// Partial access to a resource's data without loading it. The data is the resource's as the file
// will hold it: a loaded or changed handle's bytes, else the file's. A range outside the data
// fails (inputOutOfBounds when reading, writingPastEnd when writing) and moves no byte.
// Writes and sizes are kept in the resource's handle (loaded for them) and marked changed, so
// they reach the file when it is updated or closed.
void ReadPartialResource(Handle theResource, SInt32 offset, void* buffer, SInt32 count);
void WritePartialResource(Handle theResource, SInt32 offset, const void* buffer, SInt32 count);
// Bytes added at the end are zero.
void SetResourceSize(Handle theResource, SInt32 newSize);
// The size of the resource's data as above; -1 with resNotFound for a handle of no open file.
SInt32 GetResourceSizeOnDisk(Handle theResource);

// An ID of the type unused in the current file (Unique1ID) or in the chain (UniqueID),
// from 0 to 32767.
SInt16 Unique1ID(ResType theType);
SInt16 UniqueID(ResType theType);

// The index-th string (from 1) of the 'STR#' resource; empty when the list or index does not
// exist.
void GetIndString(Str255 theString, SInt16 strListID, SInt16 index);
// The 'STR ' resource.
StringHandle GetString(SInt16 stringID);
