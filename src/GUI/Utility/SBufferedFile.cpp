/*
 * Serves reads and writes from one page that starts wherever the mark last missed it, not at a
 * multiple of the page size. mMark is the caller's position; mFile's own mark wanders with loads
 * and flushes, so each transfer positions the file first. mPageLength counts the page's valid
 * bytes, and mDirty says that they still have to reach the file.
 */
#include "GUI/Utility/SBufferedFile.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileRecords.h"

#include <algorithm>
#include <cstring>
#include <limits>

SBufferedFile::SBufferedFile(const MFileSpec& spec, SInt16 permission, SInt32 pageSize)
    : mFile(spec, permission), mPermission(permission), mPage(nullptr),
      mPageSize(std::max<SInt32>(pageSize, 1)) {
    mPage = new char[size_t(mPageSize)];
}

SBufferedFile::~SBufferedFile() {
    try {
        FlushPage();
    } catch (const LException& e) {
        CReportError::ReportError(__FILE__, __LINE__, UInt32(e.GetErrorCode()));
    } catch (...) {
        CReportError::ReportError(__FILE__, __LINE__);
    }
}

void SBufferedFile::LoadPage(SInt32 position) {
    if (mPageStart <= position && SInt64(position) < SInt64(mPageStart) + mPageLength) return;
    FlushPage();
    // Empty until the read succeeds, so a failed read leaves no stale bytes behind.
    mPageLength = 0;
    mPageStart = position;
    mFile.SetMark(position, fsFromStart);
    mDirty = false;
    mPageLength = mFile.Read(mPage, mPageSize);
}

void SBufferedFile::FlushPage() {
    if (mPageLength == 0 || !mDirty) return;
    mFile.SetMark(mPageStart, fsFromStart);
    mFile.Write(mPage, mPageLength);
    mDirty = false;
}

SInt32 SBufferedFile::Read(void* buffer, SInt32 count) {
    // A mark beyond the end makes n negative, and the loop does not run. With length 1000 and mark
    // 990, a request for 50 gives 10.
    SInt64 n = std::min<SInt64>(count, SInt64(GetLength()) - mMark);
    SInt32 total = 0;
    char* out = static_cast<char*>(buffer);
    while (n > 0) {
        LoadPage(mMark);
        const SInt32 offset = mMark - mPageStart;
        const SInt32 k = SInt32(std::min<SInt64>(mPageLength - offset, n));
        if (k <= 0) break;
        std::memcpy(out + total, mPage + offset, size_t(k));
        mMark += k;
        total += k;
        n -= k;
    }
    return total;
}

SInt32 SBufferedFile::Write(const void* buffer, SInt32 count) {
    if (count > 0 && mPermission == fsRdPerm) LException::Throw(wrPermErr);
    const char* in = static_cast<const char*>(buffer);
    SInt32 total = 0;
    while (count > 0) {
        LoadPage(mMark);
        // Room is counted to the page's capacity, not its valid length. With page size 100, page
        // start 200, 30 valid bytes and the mark at 220, a write of 50 fits whole: end is 70, and
        // mPageLength grows to 70.
        const SInt32 k = SInt32(std::min<SInt64>(SInt64(mPageStart) + mPageSize - mMark, count));
        if (k <= 0) break;
        const SInt64 end = SInt64(mMark) + k - mPageStart;
        if (end + mPageStart > std::numeric_limits<SInt32>::max()) LException::Throw(dskFulErr);
        // The file grows now and not at the flush, so that GetLength, and with it Read's limit,
        // counts bytes still waiting in the page.
        if (GetLength() < mPageStart + end) mFile.SetLength(SInt32(mPageStart + end));
        if (mPageLength < end) mPageLength = SInt32(end);
        mDirty = true;
        std::memcpy(mPage + (mMark - mPageStart), in + total, size_t(k));
        mMark += k;
        total += k;
        count -= k;
    }
    return total;
}

void SBufferedFile::SetMark(SInt32 position, SInt16 posMode) {
    // The file's own position follows the page, not the reader; relative moves count from the
    // logical mark.
    if ((posMode & 0x03) == fsFromMark) mFile.SetMark(mMark, fsFromStart);
    mFile.SetMark(position, posMode);
    mMark = mFile.GetMark();
}

SInt32 SBufferedFile::GetLength() {
    return mFile.GetLength();
}

void SBufferedFile::SetLength(SInt32 length) {
    if (length < GetLength()) {
        // Bytes cut from the file must leave the page too, or a later flush would write them back.
        // A page at 200 with 100 bytes keeps 40 when the length becomes 240.
        if (mPageStart >= length)
            mPageLength = 0;
        else if (length < mPageStart + mPageLength)
            mPageLength = length - mPageStart;
    }
    mFile.SetLength(length);
}

SInt32 SBufferedFile::FindEndOfLine(SInt16 flags) {
    const SInt32 start = mMark;
    SInt32 length = 0;
    SInt32 result = -1;
    unsigned char byte = 0;
    while (Read(&byte, 1) == 1) {
        // With both flags set, a CR LF pair ends the line at the CR; the LF then counts as an
        // empty line unless the caller steps over it.
        if ((byte == 13 && (flags & kEndAtReturn)) || (byte == 10 && (flags & kEndAtLineFeed))) {
            result = length;
            break;
        }
        ++length;
    }
    if (result < 0 && (flags & kEndOfFileEndsLine)) result = length;
    mMark = start;
    return result;
}
