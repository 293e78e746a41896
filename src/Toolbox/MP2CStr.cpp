/*
 * Allocates the length byte's value plus one for the terminator: 6 bytes for "Hello", 1 for null.
 */
#include "Toolbox/MP2CStr.h"

#include "Platform/Text/TextUtils.h"

MP2CStr::MP2CStr(const unsigned char* pascalString)
    : mText(new char[(pascalString ? pascalString[0] : 0) + 1]) {
    if (pascalString)
        p2cstrcpy(mText.get(), pascalString);
    else
        mText[0] = '\0';
}
