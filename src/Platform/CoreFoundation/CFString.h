#pragma once
// Immutable Core Foundation strings, held as UTF-16 characters.

#include "Platform/CoreFoundation/CFArray.h"

#include <string>

using CFStringRef = const struct OpaqueCFString*;
using CFMutableStringRef = struct OpaqueCFString*;
using CFStringEncoding = UInt32;

enum : CFStringEncoding {
    kCFStringEncodingMacRoman = 0,
    kCFStringEncodingUTF8 = 0x08000100,
};

// Null when the bytes are not valid in the encoding.
CFStringRef CFStringCreateWithCString(CFAllocatorRef allocator, const char* text,
                                      CFStringEncoding encoding);
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar* characters,
                                         CFIndex count);
CFIndex CFStringGetLength(CFStringRef text);
// Copies the characters of the range, which must lie within the string.
void CFStringGetCharacters(CFStringRef text, CFRange range, UniChar* buffer);
// False when a character has no form in the encoding or the text and its NUL do not fit.
Boolean CFStringGetCString(CFStringRef text, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding);
// The number the string begins with, after white space: an optional sign and decimal digits,
// pinned to the range of SInt32; 0 when it begins with no number (and for null).
SInt32 CFStringGetIntValue(CFStringRef text);
// The parts between the separators, as an array of strings (one part without a separator).
CFArrayRef CFStringCreateArrayBySeparatingStrings(CFAllocatorRef allocator, CFStringRef text,
                                                  CFStringRef separator);

// A string of the program's text that lives for the whole run: the same text gives the same
// string, retains and releases never free it, and it may be named from any thread.
CFStringRef CFStringMakeConstantString(const char* text);
#define CFSTR(text) CFStringMakeConstantString("" text "")

// A new string of the same characters that the caller owns; null for null. A maximum length of
// 0 sets no limit.
CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef allocator, CFIndex maxLength,
                                             CFStringRef text);

// For the layer's own boundary with the toolkit: the text as UTF-8 (empty for null), and a new
// string from UTF-8 (null for bytes that are not UTF-8).
std::string CFStringToUTF8(CFStringRef text);
CFStringRef CFStringCreateFromUTF8(const std::string& text);
