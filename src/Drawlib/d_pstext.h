#pragma once
// The PostScript text buffer: every piece of PostScript the library writes is collected here
// and sent into the current picture or printing port as picture comments, or handed piece by
// piece to the EPS device's text procedure. Lines end with carriage returns. A PostScript
// device allocates theString (kPSBufferSize bytes) in its init and sends what is left and frees
// it in its finish.

#include "Drawlib/d_device.h"

#include <cstddef>

constexpr UInt16 kPSBufferSize = 4224;
// A piece that would bring the buffer above this sends the buffer first.
constexpr UInt16 kPSFlushThreshold = 4096;

// Picture comments of PostScript output.
enum : SInt16 {
    kPostScriptBeginComment = 190,
    kPostScriptEndComment = 191,
    kPostScriptHandleComment = 192, // the buffer's text
};

// The buffer, null when none is open; the bytes waiting in it.
extern Handle theString;
extern UInt16 theStringLength;
// When set, every piece goes to it instead of the buffer.
extern PostScriptTextProc sendEPS;

// A new empty buffer in place of any open one; false when there is no memory for it.
bool OpenPostScriptBuffer();
// Frees the buffer.
void ClosePostScriptBuffer();

// Nothing without a buffer. A piece longer than the buffer goes out in several.
void SendPostScript(const char* text);
// The buffer's bytes as picture comment 192; the buffer is then empty.
void SendPSBuffer();
// "%%CreationDate: " and the date in the short form, or "? ? ? ?" without a clock.
void SendCreationDate();

// Formats one piece like snprintf into a buffer of kPSPieceSize bytes and sends it; what does not
// fit is cut off, so every format sent this way must stay well within it.
constexpr size_t kPSPieceSize = 256;
void SendFormattedPostScript(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats like snprintf into the buffer of `size` bytes, truncating what does not fit; the
// length written, or -1 when the format fails.
SInt16 FormatText(char* buffer, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Frees the buffer and clears the state.
void ResetPostScriptBuffer();
