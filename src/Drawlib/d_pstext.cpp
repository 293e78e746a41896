/*
 * Gathers PostScript text in one relocatable block and passes it on as picture comments, many
 * pieces at a time. The date and format senders go through SendPostScript, which hands the text to
 * sendEPS when that is set and otherwise copies it behind the bytes already waiting. A buffer must
 * be open first, even for sendEPS. Closing discards what is waiting, so SendPSBuffer has to run
 * before it.
 */
#include "Drawlib/d_pstext.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPicComments.h"
#include "Platform/Text/DateTimeUtils.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

Handle theString = nullptr;
UInt16 theStringLength = 0;
PostScriptTextProc sendEPS = nullptr;

namespace {

// The bytes the buffer can hold: kPSBufferSize, or less for a smaller block.
size_t BufferCapacity() {
    Size size = GetHandleSize(theString);
    return size > 0 ? std::min(size_t(size), size_t(kPSBufferSize)) : 0;
}

// Appends a piece that fits the buffer, sending the buffer first when the piece would bring it
// above the threshold or beyond its end.
void AppendToBuffer(const char* text, size_t n, size_t capacity) {
    // Sending comes first because it sets theStringLength to 0, and the copy below uses that as
    // its offset. With 4000 bytes waiting, a piece of 97 would make 4097, above 4096, so the 4000
    // go out and the piece starts at offset 0.
    if (n + theStringLength > kPSFlushThreshold || n + theStringLength > capacity) SendPSBuffer();
    // The lock keeps the block from moving while the copy writes through its raw pointer.
    HLock(theString);
    std::memcpy(*theString + theStringLength, text, n);
    HUnlock(theString);
    theStringLength = UInt16(theStringLength + n);
}

} // namespace

bool OpenPostScriptBuffer() {
    ClosePostScriptBuffer();
    theString = NewHandle(kPSBufferSize);
    return theString != nullptr;
}

void ClosePostScriptBuffer() {
    if (theString != nullptr) DisposeHandle(theString);
    theString = nullptr;
    theStringLength = 0;
}

void SendPostScript(const char* text) {
    if (theString == nullptr || text == nullptr) return;
    if (sendEPS != nullptr) {
        sendEPS(text);
        return;
    }
    size_t capacity = BufferCapacity();
    if (capacity == 0) return;
    // A piece longer than the buffer goes out in buffer-sized parts.
    for (size_t n = std::strlen(text); n > 0;) {
        size_t part = std::min(n, capacity);
        AppendToBuffer(text, part, capacity);
        text += part;
        n -= part;
    }
}

void SendPSBuffer() {
    if (theString == nullptr) return;
    PicComment(kPostScriptHandleComment, SInt16(theStringLength), theString);
    theStringLength = 0;
}

void SendCreationDate() {
    std::string text = "%%CreationDate: ";
    UInt32 now = 0;
    GetDateTime(&now);
    if (now == 0) {
        text += "? ? ? ?";
    } else {
        Str255 date;
        DateString(SInt32(now), shortDate, date, nullptr);
        // A Str255 holds its length in byte 0 and its characters from byte 1.
        text.append(reinterpret_cast<const char*>(date + 1), date[0]);
    }
    text += '\r';
    SendPostScript(text.c_str());
}

void SendFormattedPostScript(const char* format, ...) {
    char piece[kPSPieceSize];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(piece, sizeof piece, format, arguments);
    va_end(arguments);
    if (length >= 0) SendPostScript(piece);
}

SInt16 FormatText(char* buffer, size_t size, const char* format, ...) {
    if (buffer == nullptr || size == 0) return -1;
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    if (length < 0) {
        buffer[0] = 0;
        return -1;
    }
    // vsnprintf returns the length the whole text needs: 12 characters formatted into 8 bytes
    // return 12, though only 7 and the terminator are stored.
    size_t written = size_t(length) < size ? size_t(length) : size - 1;
    return SInt16(written < 0x7FFF ? written : 0x7FFF);
}

void ResetPostScriptBuffer() {
    ClosePostScriptBuffer();
    sendEPS = nullptr;
}
