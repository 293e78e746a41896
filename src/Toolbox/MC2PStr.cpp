/*
 * Allocates the text's length plus 2 bytes, 5 for "abc", and converts into them.
 */
#include "Toolbox/MC2PStr.h"

#include "Platform/Text/TextUtils.h"

#include <cstring>

MC2PStr::MC2PStr(const char* text) : mText(new unsigned char[(text ? std::strlen(text) : 0) + 2]) {
    c2pstrcpy(mText.get(), text ? text : "");
}
