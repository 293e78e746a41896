#pragma once
// The Text Utilities' length-byte string calls: numbers to and from decimal text, copies
// between length-byte and NUL-terminated strings, placeholder replacement in a text handle
// and the Mac Roman string order.

#include "Platform/Core/MacTypes.h"

// Writes the number in decimal: a minus sign for negatives, no separators. The most negative
// 32-bit number gives its 11 characters.
void NumToString(SInt32 theNum, Str255 theString);

// Reads decimal text: an optional leading '-' or '+', then for every further character the
// value times ten plus the character's low four bits, as the old routine did without checking;
// so text that is not a number gives a defined but meaningless value ("2:" gives 30, "CAT"
// 314). The value wraps modulo 2^32. Empty text gives 0.
void StringToNum(ConstStr255Param theString, SInt32* theNum);

// Copies a NUL-terminated string into a length-byte string, keeping at most 255 characters.
// The two may overlap.
void c2pstrcpy(Str255 dst, const char* src);
// Copies a length-byte string into a NUL-terminated one (length + 1 bytes). The two may overlap.
void p2cstrcpy(char* dst, ConstStr255Param src);
void CopyPascalStringToC(ConstStr255Param src, char* dst);
void CopyCStringToPascal(const char* src, Str255 dst);

// Replaces every occurrence of the key (at most 15 characters) in the text of baseText by the
// text of substitutionText; the handles hold plain characters without a count byte. Text put in
// is not searched again. Returns the number of replacements (at most 32767), or a negative
// result: nilHandleErr for a null handle, paramErr for an empty key or one longer than 15
// characters, the Memory Manager's error when the text cannot grow. On an error the text is
// unchanged.
SInt16 ReplaceText(Handle baseText, Handle substitutionText, const unsigned char* key);

// Compares two length-byte strings in the Mac Roman order: -1, 0 or 1. Letters sort by their
// base letter; an accented letter comes right after its base letter, an uppercase letter right
// before its lowercase form. Without case sensitivity the case of every Mac Roman letter
// (accented ones included) is ignored; without diacritics sensitivity accented letters compare
// as their base letter. With both on, only identical strings compare equal.
SInt16 RelString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
                 Boolean diacSensitive);
Boolean EqualString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
                    Boolean diacSensitive);
// Compares two texts of the given lengths in the same order with case and diacritical marks
// counted: -1, 0 or 1. The localization table is not used (null stands for the system's).
SInt16 CompareText(const void* aPtr, const void* bPtr, SInt16 aLen, SInt16 bLen, Handle itl2Handle);
