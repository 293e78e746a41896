#include "Toolbox/HostFields.h"

namespace {

template <class Value, int N>
Value FromBytes(const char* p) {
    Value v = 0;
    for (int i = N - 1; i >= 0; --i) v = Value((v << 8) | static_cast<unsigned char>(p[i]));
    return v;
}

template <class Value, int N>
void ToBytes(Value v, char* p) {
    for (int i = 0; i < N; ++i) {
        p[i] = static_cast<char>(v & 0xFF);
        v = Value(v >> 8);
    }
}

}  // namespace

const char*& Host2::frombuf(const char*& p) const {
    mValue = FromBytes<UInt16, 2>(p);
    p += 2;
    return p;
}

char*& Host2::frombuf(char*& p) const {
    mValue = FromBytes<UInt16, 2>(p);
    p += 2;
    return p;
}

char*& Host2::tobuf(char*& p) const {
    ToBytes<UInt16, 2>(mValue, p);
    p += 2;
    return p;
}

std::istream& Host2::read(std::istream& in) const {
    char buf[2] = {};
    if (in.read(buf, 2)) {
        const char* p = buf;
        frombuf(p);
    }
    return in;
}

std::ostream& Host2::write(std::ostream& out) const {
    char buf[2];
    char* p = buf;
    tobuf(p);
    return out.write(buf, 2);
}

const char*& Host4::frombuf(const char*& p) const {
    mValue = FromBytes<UInt32, 4>(p);
    p += 4;
    return p;
}

char*& Host4::frombuf(char*& p) const {
    mValue = FromBytes<UInt32, 4>(p);
    p += 4;
    return p;
}

char*& Host4::tobuf(char*& p) const {
    ToBytes<UInt32, 4>(mValue, p);
    p += 4;
    return p;
}

std::istream& Host4::read(std::istream& in) const {
    char buf[4] = {};
    if (in.read(buf, 4)) {
        const char* p = buf;
        frombuf(p);
    }
    return in;
}

std::ostream& Host4::write(std::ostream& out) const {
    char buf[4];
    char* p = buf;
    tobuf(p);
    return out.write(buf, 4);
}

std::istream& operator>>(std::istream& in, unsigned char& byte) {
    char c;
    if (in.get(c)) byte = static_cast<unsigned char>(c);
    return in;
}

std::ostream& operator<<(std::ostream& out, const unsigned char byte) {
    return out.put(static_cast<char>(byte));
}
