#pragma once
// Adaptors through which every 16- and 32-bit integer field of the stored formats is read and
// written: least significant byte first, on every processor. An adaptor wraps the caller's
// variable for one field; reading through a constant adaptor still stores into that variable.
// Single bytes travel raw through the unsigned char stream operators below.

#include "Platform/Core/MacTypes.h"

#include <istream>
#include <ostream>

class Host2 {
public:
    Host2(UInt16& value) : mValue(value) {}
    Host2(SInt16& value) : mValue(reinterpret_cast<UInt16&>(value)) {}

    const char*& frombuf(const char*& p) const;
    char*& frombuf(char*& p) const;
    char*& tobuf(char*& p) const;
    std::istream& read(std::istream& in) const;
    std::ostream& write(std::ostream& out) const;

private:
    UInt16& mValue;
};

class Host4 {
public:
    Host4(UInt32& value) : mValue(value) {}
    Host4(SInt32& value) : mValue(reinterpret_cast<UInt32&>(value)) {}

    const char*& frombuf(const char*& p) const;
    char*& frombuf(char*& p) const;
    char*& tobuf(char*& p) const;
    std::istream& read(std::istream& in) const;
    std::ostream& write(std::ostream& out) const;

private:
    UInt32& mValue;
};

inline std::istream& operator>>(std::istream& in, const Host2& field) { return field.read(in); }
inline std::ostream& operator<<(std::ostream& out, const Host2& field) { return field.write(out); }
inline std::istream& operator>>(std::istream& in, const Host4& field) { return field.read(in); }
inline std::ostream& operator<<(std::ostream& out, const Host4& field) { return field.write(out); }

inline const char*& operator>>(const char*& p, const Host2& field) { return field.frombuf(p); }
inline char*& operator>>(char*& p, const Host2& field) { return field.frombuf(p); }
inline const char*& operator>>(const char*& p, const Host4& field) { return field.frombuf(p); }
inline char*& operator>>(char*& p, const Host4& field) { return field.frombuf(p); }

// One raw byte: no white space skipped, no digits converted.
std::istream& operator>>(std::istream& in, unsigned char& byte);
std::ostream& operator<<(std::ostream& out, const unsigned char byte);
