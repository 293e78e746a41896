/*
 * Splits by length, so a zero byte is ordinary data.
 */
#include "GUI/Utility/SDelimitedString.h"

SDelimitedString::SDelimitedString(const char* text, SInt32 length, char delimiter) {
    if (text == nullptr || length < 0) length = 0;
    SInt32 start = 0;
    for (SInt32 at = 0; at < length; ++at) {
        if (text[at] != delimiter) continue;
        mFields.push_back(new std::string(text + start, std::size_t(at - start)));
        start = at + 1;
    }
    // The rest after the last delimiter: "a,,b" split at commas has given "a" and "", and adds "b"
    // here.
    mFields.push_back(new std::string(text + start, std::size_t(length - start)));
}
