#pragma once
// A length-byte string with a buffer of its own: MStr<unsigned char [N]> holds at most N - 1
// characters. Filling it goes through the checked append of MString, except loading from a
// string list, which keeps what fits.

#include "Toolbox/MString.h"

#include <type_traits>

// The buffer comes first among the bases, so it exists before MString is given it.
template <class Array> struct MStrBuffer { Array mBuffer; };

template <class Array> class MStr : private MStrBuffer<Array>, public MString {
    static_assert(std::rank_v<Array> == 1 &&
                      std::is_same_v<std::remove_extent_t<Array>, unsigned char>,
                  "MStr is made over an array of unsigned char");
    static constexpr UInt32 kCapacity = sizeof(Array);
    static_assert(kCapacity >= 2 && kCapacity <= 256);

public:
    MStr() : MString(this->mBuffer, kCapacity) {}
    // The index-th string (from 1) of the 'STR#' resource listID.
    MStr(SInt16 listID, SInt16 index) : MStr() { LoadIndString(listID, index); }
    MStr(SInt32 number) : MStr() { *this += number; }
    MStr(const char* text) : MStr() { *this += text; }
    MStr(const unsigned char* pascalString) : MStr() { *this += pascalString; }
    MStr(const void* address, UInt32 count) : MStr() { Append(address, count); }
    // From another string, of any size.
    MStr(const MString& other) : MStr() { Append(other.Chars(), other.Length()); }
    MStr(const MStr& other) : MStr() { Append(other.Chars(), other.Length()); }

    MStr& operator=(const MStr& other) { return Assign(other); }
    MStr& operator=(const MString& other) { return Assign(other); }
    MStr& operator=(SInt32 number) {
        Empty();
        *this += number;
        return *this;
    }
    MStr& operator=(const char* text) {
        Empty();
        *this += text;
        return *this;
    }
    MStr& operator=(const unsigned char* pascalString) {
        Empty();
        *this += pascalString;
        return *this;
    }

private:
    MStr& Assign(const MString& other) {
        if (&other != this) {
            Empty();
            Append(other.Chars(), other.Length());
        }
        return *this;
    }
};
