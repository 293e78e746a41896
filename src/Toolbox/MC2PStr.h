#pragma once
// A length-byte copy of a NUL-terminated string (at most 255 characters kept), alive as long
// as this object.

#include <memory>

class MC2PStr {
public:
    // A null string gives an empty copy.
    explicit MC2PStr(const char* text);

    operator unsigned char*() { return mText.get(); }

private:
    std::unique_ptr<unsigned char[]> mText;
};
