#pragma once
// Adaptors through which every 16- and 32-bit integer field of the stored formats is read and
// written: least significant byte first, on every processor. An adaptor wraps the caller's
// variable for one field; reading through a constant adaptor still stores into that variable.
// Single bytes travel raw through the unsigned char stream operators below.
//
// A stream carries the byte order of its fields in an iword slot of its own: little-endian
// unless the reader of a container set it to big-endian from the container's magic, so that
// files written in either order open with the same readers. Buffer fields are little-endian.

#include "Platform/Core/MacTypes.h"

#include <algorithm>
#include <istream>
#include <ostream>

enum class ByteOrder : long { LittleEndian = 0, BigEndian = 1 };

// The order of the stream's 16- and 32-bit fields; a stream nobody set is little-endian.
ByteOrder StreamByteOrder(std::ios_base& stream);
void SetStreamByteOrder(std::ios_base& stream, ByteOrder order);

// The byte order of an N-byte field over an unsigned variable of that width.
template <class Value, int N> class HostField {
public:
    explicit HostField(Value& value) : mValue(value) {}

    template <class BytePtr> BytePtr& frombuf(BytePtr& p) const {
        Value v = 0;
        for (int i = N - 1; i >= 0; --i)
            v = Value((v << 8) | static_cast<unsigned char>(p[i]));
        mValue = v;
        p += N;
        return p;
    }

    char*& tobuf(char*& p) const {
        Value v = mValue;
        for (int i = 0; i < N; ++i, v = Value(v >> 8))
            p[i] = static_cast<char>(v & 0xFF);
        p += N;
        return p;
    }

    // A stream that ends inside the field fails and leaves the variable as it was.
    std::istream& read(std::istream& in) const {
        char buf[N] = {};
        if (in.read(buf, N)) {
            InStreamOrder(in, buf);
            const char* p = buf;
            frombuf(p);
        }
        return in;
    }

    std::ostream& write(std::ostream& out) const {
        char buf[N];
        char* p = buf;
        tobuf(p);
        InStreamOrder(out, buf);
        return out.write(buf, N);
    }

private:
    // Turns the field's little-endian bytes into the stream's order, and back.
    static void InStreamOrder(std::ios_base& stream, char (&buf)[N]) {
        if (StreamByteOrder(stream) == ByteOrder::BigEndian) std::reverse(buf, buf + N);
    }

    Value& mValue;
};

class Host2 : public HostField<UInt16, 2> {
public:
    Host2(UInt16& value) : HostField(value) {}
    Host2(SInt16& value) : HostField(reinterpret_cast<UInt16&>(value)) {}
};

class Host4 : public HostField<UInt32, 4> {
public:
    Host4(UInt32& value) : HostField(value) {}
    Host4(SInt32& value) : HostField(reinterpret_cast<UInt32&>(value)) {}
};

template <class V, int N> std::istream& operator>>(std::istream& in, const HostField<V, N>& field) {
    return field.read(in);
}
template <class V, int N>
std::ostream& operator<<(std::ostream& out, const HostField<V, N>& field) {
    return field.write(out);
}
template <class V, int N> const char*& operator>>(const char*& p, const HostField<V, N>& field) {
    return field.frombuf(p);
}
template <class V, int N> char*& operator>>(char*& p, const HostField<V, N>& field) {
    return field.frombuf(p);
}

// One raw byte: no white space skipped, no digits converted.
std::istream& operator>>(std::istream& in, unsigned char& byte);
std::ostream& operator<<(std::ostream& out, const unsigned char byte);
