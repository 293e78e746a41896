/*
 * Formats a short through snprintf.
 */
#include "GUI/FileCommands/ExportDrawers/MyItoa.h"

#include <cstdio>

char* MyItoa(short value, char* buffer, int /*radix*/) {
    // The longest text, -32768, and its NUL fill all 7 bytes.
    std::snprintf(buffer, 7, "%d", int(value));
    return buffer;
}
