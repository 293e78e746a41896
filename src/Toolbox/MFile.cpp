/*
 * Wraps one File Manager reference number for the life of an object. The constructor opens the
 * chosen fork, the transfers move the fork's mark as they go, and results other than success
 * become exceptions. The explicit close reports its result, while the destructor drops it, so code
 * that must know its data was stored closes first.
 */
#include "Toolbox/MFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MDisposePtr.h"
#include "Toolbox/MFileSpec.h"

#include <algorithm>

MFile::MFile(const MFileSpec& spec, SInt16 permission, unsigned char rsrcFork) {
    SInt16 refNum = 0;
    if (rsrcFork)
        spec.OpenRF(refNum, SInt8(permission));
    else
        spec.OpenDF(refNum, SInt8(permission));
    // Set after the open has succeeded. Zero means that no fork is held, and the destructor relies
    // on that.
    mRefNum = refNum;
}

MFile::~MFile() {
    if (mRefNum != 0) FSClose(mRefNum);
    mRefNum = 0;
}

void MFile::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}

SInt32 MFile::Read(void* buffer, SInt32 count) {
    OSErr err = FSRead(mRefNum, &count, buffer);
    // FSRead reports the end of the fork as an error but still sets count to the bytes it
    // delivered: asking for 100 with 30 left returns 30.
    if (err != eofErr) CheckOSErr(err);
    return count;
}

SInt32 MFile::Write(const void* buffer, SInt32 count) {
    CheckOSErr(FSWrite(mRefNum, &count, buffer));
    return count;
}

SInt32 MFile::GetLength() {
    SInt32 length = 0;
    CheckOSErr(GetEOF(mRefNum, &length));
    return length;
}

void MFile::SetLength(SInt32 length) {
    CheckOSErr(SetEOF(mRefNum, length));
}

SInt32 MFile::GetMark() {
    SInt32 mark = 0;
    CheckOSErr(GetFPos(mRefNum, &mark));
    return mark;
}

void MFile::SetMark(SInt32 offset, SInt16 posMode) {
    CheckOSErr(SetFPos(mRefNum, posMode, offset));
}

void MFile::Sync() {
    CheckOSErr(FSFlushFork(mRefNum));
}

void MFile::Close() {
    const SInt16 refNum = mRefNum;
    // Cleared before the close can throw, so the destructor does not close the same number again.
    mRefNum = 0;
    CheckOSErr(FSClose(refNum));
}

void MFile::Copy(MFile& destination, SInt32 bufferSize) {
    if (bufferSize <= 0) LException::Throw(paramErr);
    MDisposePtr<Ptr> buffer(NewPtr(bufferSize));
    if (static_cast<Ptr>(buffer) == nullptr) LException::Throw(memFullErr);
    // Counts from the current mark, not from the start. With 10000 bytes, the mark at 2000 and a
    // 3000-byte buffer, the loop moves 3000, 3000 and 2000.
    SInt32 remaining = GetLength() - GetMark();
    while (remaining > 0) {
        SInt32 got = Read(buffer, std::min(remaining, bufferSize));
        if (got == 0) break; // the fork ended sooner than its length said
        destination.Write(buffer, got);
        remaining -= got;
    }
    // A longer old destination would otherwise keep its tail after the copy.
    SInt32 end = destination.GetMark();
    if (destination.GetLength() > end) destination.SetLength(end);
}

void MFile::Copy(const MFileSpec& destination, unsigned char rsrcFork, SInt32 bufferSize) {
    MFile target(destination, fsRdWrPerm, rsrcFork);
    Copy(target, bufferSize);
    // Closed explicitly, because the destructor would swallow a failure to store the fork.
    target.Close();
}
