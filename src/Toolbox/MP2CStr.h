#pragma once
// A NUL-terminated copy of a length-byte string, alive as long as this object.

#include <memory>

class MP2CStr {
public:
    // A null string gives an empty copy.
    explicit MP2CStr(const unsigned char* pascalString);

    operator char*() { return mText.get(); }
    operator const char*() const { return mText.get(); }

private:
    std::unique_ptr<char[]> mText;
};
