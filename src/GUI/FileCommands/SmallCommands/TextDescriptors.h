#pragma once
// Text in and out of Apple-event descriptors: C strings and length-byte strings become 'TEXT'
// descriptors of their characters (no terminator, no length byte), and a descriptor of any
// type that coerces to text is read into a length-byte string. Every failure of the Apple Event
// Manager is thrown as the framework's exception with the manager's code.

#include "Platform/AppleEvents/AEDataModel.h"

// Replaces the descriptor with a 'TEXT' descriptor of the characters of the zero-terminated
// string; a null string gives empty text.
AEDesc& operator<<(AEDesc& desc, const char*& text);
// The same with the characters of a length-byte string.
AEDesc& operator<<(AEDesc& desc, const unsigned char*& text);
// Reads the descriptor's text, coerced to 'TEXT' when it is of another type, into the
// length-byte string (room for 255 characters), of which it keeps the first 255. A null
// string is paramErr.
const AEDesc& operator>>(const AEDesc& desc, unsigned char*& text);
