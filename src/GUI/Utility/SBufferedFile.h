#pragma once
// A file's data fork read and written through one page-sized buffer, so that parsers can take
// small fields and single bytes without a file-system call each time. Writes land in the page
// and reach the file when the page is flushed: when a load moves the page elsewhere, on
// FlushPage, and at destruction.
//
// File-system failures of opening, positioning, reading and writing are thrown by MFile as
// LException with the File Manager's result, from the call that met them; a page that failed
// to reach the file stays dirty, so nothing is dropped silently. The destructor never throws:
// a failed last flush is written to the error log.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFile.h"

class MFileSpec;

class SBufferedFile {
public:
    // Permission as the File Manager takes it (readers pass fsRdPerm); a page size below 1 is
    // taken as 1.
    SBufferedFile(const MFileSpec& spec, SInt16 permission, SInt32 pageSize);
    virtual ~SBufferedFile();
    SBufferedFile(const SBufferedFile&) = delete;
    SBufferedFile& operator=(const SBufferedFile&) = delete;

    // Copies up to count bytes from the mark on; answers how many came (fewer at the end).
    SInt32 Read(void* buffer, SInt32 count);
    // Copies count bytes to the mark on, growing the file as needed; answers how many. A file
    // opened read-only refuses at once (wrPermErr) rather than at the flush.
    SInt32 Write(const void* buffer, SInt32 count);

    SInt32 GetMark() const { return mMark; }
    // Positions with the File Manager's modes; fsFromMark counts from the logical mark.
    void SetMark(SInt32 position, SInt16 posMode);
    SInt32 GetLength();
    void SetLength(SInt32 length);

    // Flag bits of FindEndOfLine.
    enum : SInt16 { kEndAtReturn = 1, kEndAtLineFeed = 2, kEndOfFileEndsLine = 4 };
    // The length of the line from the mark to its terminator (not counted); -1 when the file
    // ends first, unless kEndOfFileEndsLine is set. The mark does not move.
    SInt32 FindEndOfLine(SInt16 flags);

    // Writes a dirty page to the file. Writers call it before letting the file go, to hear of
    // a failure that the destructor could only log.
    void FlushPage();
    // Makes the page hold the position (flushing the old page first when it moves).
    void LoadPage(SInt32 position);

private:
    MFile mFile;
    SInt16 mPermission;
    SInt32 mMark = 0;
    HARef<char> mPage;
    SInt32 mPageSize;
    SInt32 mPageStart = 0;
    SInt32 mPageLength = 0;
    bool mDirty = false;
};
