#pragma once
// An open fork of a file: reads, writes and copies bytes at its mark. Failures throw
// LException with the File Manager's result; a constructor that fails leaves nothing open.

#include "Platform/Core/MacTypes.h"

class MFileSpec;

class MFile {
public:
    // The resource fork when rsrcFork is set, else the data fork.
    MFile(const MFileSpec& spec, SInt16 permission, unsigned char rsrcFork = false);
    virtual ~MFile();
    MFile(const MFile&) = delete;
    MFile& operator=(const MFile&) = delete;

    // The end of the fork is no error: the result says how many bytes came.
    SInt32 Read(void* buffer, SInt32 count);
    SInt32 Write(const void* buffer, SInt32 count);
    SInt32 GetLength();
    void SetLength(SInt32 length);
    SInt32 GetMark();
    void SetMark(SInt32 offset, SInt16 posMode);
    // Makes what was written reach the disk.
    void Sync();
    // Closes the fork now, throwing what closing met (a resource fork is stored as it closes);
    // the fork is closed either way.
    void Close();

    // Copies the rest of this fork from its mark into the other from its mark, through a
    // buffer of the given size, and ends the other fork where the copy ends.
    void Copy(MFile& destination, SInt32 bufferSize);
    // The same into the data or resource fork of the file, opened for reading and writing and
    // closed before it returns, so a fork that could not be stored throws.
    void Copy(const MFileSpec& destination, unsigned char rsrcFork, SInt32 bufferSize);

    static void CheckOSErr(OSErr err);

private:
    SInt16 mRefNum = 0;
};
