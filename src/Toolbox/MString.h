#pragma once
// A length-byte string in a buffer that the caller provides, with the buffer's capacity (the
// count byte included). Every way of filling it is checked: a text that does not fit throws
// MString::OverflowErr and leaves the string as it was; nothing is cut to fit.

#include "Platform/Core/MacTypes.h"

class MString {
public:
    class OverflowErr {};
    class RangeErr {};

    // Takes the buffer and empties it. A capacity beyond 256 is used as 256, the most a count
    // byte can tell; a null buffer throws LException(err_NilPointer), a zero capacity paramErr.
    MString(unsigned char* buffer, UInt32 capacity);

    UInt32 Length() const { return mString[0]; }
    unsigned char* Chars() { return mString + 1; }
    const unsigned char* Chars() const { return mString + 1; }
    MString& Empty();

    unsigned char* AsPascalString() { return mString; }
    const unsigned char* AsPascalString() const { return mString; }
    operator const unsigned char*() const { return mString; }
    operator unsigned char*() { return mString; }

    // Appends count bytes; a null address appends nothing.
    MString& Append(const void* address, UInt32 count);
    MString& operator+=(const unsigned char* pascalString);
    MString& operator+=(const char* text);
    MString& operator+=(unsigned char c);
    // A plain char is a character too, not a number.
    MString& operator+=(char c);
    // The number in decimal.
    MString& operator+=(SInt32 number);

    SInt32 AsLong() const;
    operator SInt32() const { return AsLong(); }

    // The character at index (from 0); an index at or beyond the length throws RangeErr.
    unsigned char& operator[](UInt32 index);
    const unsigned char& operator[](UInt32 index) const;

    // RelString: -1, 0 or 1.
    SInt16 Compare(const MString& other, unsigned char caseSensitive,
                   unsigned char diacSensitive) const;
    bool operator==(const MString& other) const { return Compare(other, 1, 1) == 0; }
    bool operator!=(const MString& other) const { return !(*this == other); }

    // TruncString in the current port's font: truncEnd or truncMiddle.
    SInt16 Truncate(SInt16 width, SInt16 truncWhere);

    // Replaces every occurrence of the key (at most 15 characters) by the substitute. A failure
    // of ReplaceText throws LException with its result; a result longer than the capacity
    // throws OverflowErr and leaves the string empty.
    void Replace(const unsigned char* substitute, const unsigned char* key);

    static void CheckOSErr(OSErr err);

protected:
    // The string of a 'STR#' list, cut to the capacity; empty when the list or index does not
    // exist.
    void LoadIndString(SInt16 listID, SInt16 index);

private:
    unsigned char* mString;
    UInt32 mCapacity;
};
