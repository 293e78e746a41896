#include "Toolbox/HostFields.h"

std::istream& operator>>(std::istream& in, unsigned char& byte) {
    char c;
    if (in.get(c)) byte = static_cast<unsigned char>(c);
    return in;
}

std::ostream& operator<<(std::ostream& out, const unsigned char byte) {
    return out.put(static_cast<char>(byte));
}
