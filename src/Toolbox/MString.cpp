#include "Toolbox/MString.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextTruncation.h"
#include "Platform/Text/TextUtils.h"
#include "Toolbox/MNewHandle.h"

#include <cstring>

namespace {

constexpr UInt32 kMaxCapacity = 256;

} // namespace

MString::MString(unsigned char* buffer, UInt32 capacity)
    : mString(buffer), mCapacity(capacity > kMaxCapacity ? kMaxCapacity : capacity) {
    if (buffer == nullptr) LException::Throw(err_NilPointer);
    if (capacity == 0) LException::Throw(paramErr);
    mString[0] = 0;
}

void MString::CheckOSErr(OSErr err) {
    LException::ThrowIfOSErr(err);
}

MString& MString::Empty() {
    mString[0] = 0;
    return *this;
}

MString& MString::Append(const void* address, UInt32 count) {
    if (address == nullptr) return *this;
    if (UInt64(Length()) + count >= mCapacity) throw OverflowErr();
    std::memmove(mString + 1 + Length(), address, count);
    mString[0] = UInt8(Length() + count);
    return *this;
}

MString& MString::operator+=(const unsigned char* pascalString) {
    return pascalString ? Append(pascalString + 1, pascalString[0]) : *this;
}

MString& MString::operator+=(const char* text) {
    return text ? Append(text, UInt32(std::strlen(text))) : *this;
}

MString& MString::operator+=(unsigned char c) {
    return Append(&c, 1);
}

MString& MString::operator+=(char c) {
    return Append(&c, 1);
}

MString& MString::operator+=(SInt32 number) {
    Str255 digits;
    NumToString(number, digits);
    return *this += digits;
}

SInt32 MString::AsLong() const {
    SInt32 number = 0;
    StringToNum(mString, &number);
    return number;
}

unsigned char& MString::operator[](UInt32 index) {
    if (index >= Length()) throw RangeErr();
    return mString[1 + index];
}

const unsigned char& MString::operator[](UInt32 index) const {
    if (index >= Length()) throw RangeErr();
    return mString[1 + index];
}

SInt16 MString::Compare(const MString& other, unsigned char caseSensitive,
                        unsigned char diacSensitive) const {
    return RelString(mString, other.mString, caseSensitive, diacSensitive);
}

SInt16 MString::Truncate(SInt16 width, SInt16 truncWhere) {
    // Truncation only shortens, so a buffer smaller than a Str255 is safe here.
    return TruncString(width, mString, truncWhere);
}

void MString::Replace(const unsigned char* substitute, const unsigned char* key) {
    MNewHandle text(Chars(), SInt32(Length()));
    MNewHandle substituteText(substitute + 1, substitute[0]);
    SInt16 result = ReplaceText(text, substituteText, key);
    if (result < 0) LException::Throw(result);
    Empty();
    Append(*text, UInt32(text.GetSize()));
}

void MString::LoadIndString(SInt16 listID, SInt16 index) {
    Str255 item;
    GetIndString(item, listID, index);
    UInt32 length = item[0];
    if (length >= mCapacity) length = mCapacity - 1;
    Empty();
    Append(item + 1, length);
}
