#pragma once
// The bytes of one site item of the clipboard's site lists. Another running copy of the program
// reads them, and any program can put bytes under the list's flavour, so nothing of the writing
// process travels in them and the reader takes nothing on trust.
//
// An item is the site record's plain fields in a fixed 680-byte layout, every 16- and 32-bit
// field big-endian, then, for a text site, its message text: message-length bytes, no NUL. The
// record's references (the message and text chart blocks, the offscreen world, the Quartz
// images) are written as zero words. A text site's area holds its text fields and zeros after
// them; the area of every other kind holds its graphic name and file path, each ended by a NUL.

#include "GUI/Sites/Site.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"

#include <cstddef>
#include <string>
#include <vector>

constexpr std::size_t kClipboardSiteRecordSize = 680;

// Bytes that are no site item: too short for the record, a field out of its range, a message
// length past the bytes, bytes left over. It fails as a fetch of the item would.
constexpr ExceptionCode kDamagedSiteItem = errAECorruptData;

// The item bytes of a record and its message text (text sites; length bytes of text). A text
// longer than the 16-bit length field throws LException(kSiteNotStorable) and nothing is made.
std::vector<UInt8> ClipboardSiteItemBytes(const Site& record, const char* text, std::size_t length);

// The record of an item's bytes and, for a text site, its message text (without a NUL). The
// record's references are null. Bytes that are no item throw LException(kDamagedSiteItem); no
// byte past size is read.
void ReadClipboardSiteItem(const UInt8* bytes, std::size_t size, Site& record, std::string& text);
