#pragma once
// The Font Manager: the TrueType fonts of the machine (with 'glyf' outlines) as font families
// with numbers, and the tables of their fonts read from the font files.
//
// Families come from fontconfig: a folder named with FMUseFontFolder (the data folder's "Fonts")
// first, then the system's. Each family's number stays the same across runs: the old platform's
// own families keep their numbers and names (3 "Geneva", 20 "Times", ...) and are drawn with the
// installed family fontconfig gives for them; the others take a number made from their name. A
// family that does not exist has number 0, the system font, drawn with the installed sans-serif
// family.

#include "Platform/QuickDraw/QDText.h"

using FMFontFamily = SInt16;
using FMFontStyle = SInt16;
using FMFont = UInt32;
using ByteOffset = UInt32;
using ByteCount = UInt32;
using FMGeneration = UInt32;

enum : SInt16 {
    systemFont = 0,
    applFont = 1,
};

enum : OSStatus {
    kFMInvalidFontFamilyErr = -981,
    kFMInvalidFontErr = -982,
    kFMFontTableAccessErr = -984,
};

// Installs the Font Manager's text engine into QuickDraw, so that pictures draw their text. The
// port text calls install it too.
void InitFonts();

// Fonts in the folder (UTF-8 path) come before the system's; the families are listed again.
void FMUseFontFolder(const char* utf8Path);
// A count that changes whenever the fonts change (a font folder is used), so that what was read
// of a font before can be known to be stale.
FMGeneration FMGetGeneration();

// The family of a name, compared without regard to case; 0 when there is none.
void GetFNum(ConstStr255Param name, SInt16* familyID);
// The family's name; empty when there is none.
void GetFontName(SInt16 familyID, Str255 name);

// The font that draws the family in the style (bold and italic), and the part of the style the
// font has itself.
OSStatus FMGetFontFromFontFamilyInstance(FMFontFamily family, FMFontStyle style, FMFont* font,
                                         FMFontStyle* intrinsicStyle);
// The family and style a font draws (the inverse of the call above); kFMInvalidFontErr for a
// font that does not exist.
OSStatus FMGetFontFamilyInstanceFromFont(FMFont font, FMFontFamily* family, FMFontStyle* style);
// The font's table directory (its offset table and table records), or one table, from offset
// on: without a buffer *actualSize receives the whole size; with one, as many bytes as fit are
// copied and *actualSize receives their number. kFMFontTableAccessErr when the font has no such
// table or the offset lies past it.
OSStatus FMGetFontTableDirectory(FMFont font, ByteOffset offset, ByteCount bufferSize, void* buffer,
                                 ByteCount* actualSize);
OSStatus FMGetFontTable(FMFont font, FourCharCode tag, ByteOffset offset, ByteCount bufferSize,
                        void* buffer, ByteCount* actualSize);

// Activating the fonts of a folder (UTF-8 path) for this application: they come before the
// system's from then on. fnfErr when the path is not a folder.
OSStatus FMActivateFonts(const char* utf8FolderPath);
// Makes every activation from now on fail with the result (noErr: as it comes); for tests.
void FMSetActivationFailureForTesting(OSStatus result);

// Walking the fonts available to the application: one font for each face that a family really
// has (the family in the style the face itself has), each face once: the families of the font
// folders first, then the system's, then the old platform's own families for faces not yet given.
// Only TrueType fonts exist here, so a technology filter of kFMTrueTypeFontTechnology (or none)
// passes them all and any other passes none.
enum : OSStatus {
    kFMIterationCompleted = -980,
};
enum : FourCharCode {
    kFMTrueTypeFontTechnology = 'true',
};
enum FMFilterSelector : UInt32 {
    kFMFontTechnologyFilterSelector = 1,
};
struct FMFilter {
    UInt32 format = 0;
    FMFilterSelector selector = kFMFontTechnologyFilterSelector;
    FourCharCode fontTechnologyFilter = kFMTrueTypeFontTechnology;
};
struct FMFontIterator {
    UInt32 reserved[16];
};
// The options are the scope (local or global), which makes no difference here.
OSStatus FMCreateFontIterator(const FMFilter* filter, void* refCon, UInt32 options,
                              FMFontIterator* iterator);
// kFMIterationCompleted past the last font.
OSStatus FMGetNextFont(FMFontIterator* iterator, FMFont* font);
OSStatus FMDisposeFontIterator(FMFontIterator* iterator);
// The technology of the font's format: kFMTrueTypeFontTechnology; kFMInvalidFontErr for a font
// that does not exist.
OSStatus FMGetFontFormat(FMFont font, FourCharCode* format);
