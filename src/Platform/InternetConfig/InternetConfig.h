#pragma once
// Internet Config over GIO's knowledge of the desktop: file names mapped to content types and
// their default applications, the default handlers of URI schemes, and the desktop's interface
// font. There is no preference file of its own and nothing is written: a key the desktop has no
// answer for is not found (icPrefNotFoundErr), and there is no preferences editor that every
// desktop shares.
//
// Names and keys are Mac Roman, as the program's; the desktop's UTF-8 is converted here.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <string_view>

struct OpaqueICInstance;
using ICInstance = OpaqueICInstance*;
using ICAttr = UInt32;
using ICPerm = UInt8;

enum : OSStatus {
    icPrefNotFoundErr = -666,
};

enum : ICPerm {
    icNoPerm = 0,
    icReadOnlyPerm = 1,
    icReadWritePerm = 2,
};

// One file name mapping. The extension keeps its dot; text fields are length-byte strings.
struct ICMapEntry {
    SInt16 totalLength;
    UInt16 fixedLength;
    SInt16 version;
    OSType fileType;
    OSType fileCreator;
    OSType postCreator;
    SInt32 flags;
    Str255 extension;
    Str255 creatorAppName;
    Str255 postAppName;
    Str255 MIMEType;
    Str255 entryName;
};

// A font preference: 260 bytes.
struct ICFontRecord {
    SInt16 size;
    UInt8 face;
    char pad;
    Str255 font;
};
static_assert(sizeof(ICFontRecord) == 260);

// A helper application: 68 bytes. Programs here have no creator code (0); the name is the
// desktop entry's id, which LocateApplication finds.
struct ICAppSpec {
    OSType fCreator;
    Str63 name;
};
static_assert(sizeof(ICAppSpec) == 68);

// The keys the desktop answers: the three font keys, and "Helper•" (Mac Roman 0xA5) followed
// by a URI scheme.
inline constexpr char kICListFont[] = "ListFont";
inline constexpr char kICScreenFont[] = "ScreenFont";
inline constexpr char kICPrinterFont[] = "PrinterFont";
inline constexpr char kICHelper[] = "Helper\xA5";
// The file name mappings, read as a handle and walked with ICCountMapEntries and
// ICGetIndMapEntry.
inline constexpr char kICMapping[] = "Mapping";

OSStatus ICStart(ICInstance* outInstance, OSType signature);
OSStatus ICStop(ICInstance instance);

// Edits of the preferences (ICBegin with a permission, ICEnd); reads need none.
OSStatus ICBegin(ICInstance instance, ICPerm perm);
OSStatus ICEnd(ICInstance instance);

// The name's content type as GIO guesses it by name alone: the MIME type, its description as
// the entry's name, the default application's name as the creator application's, the name's
// extension, and the file type and creator the files layer gives the extension. A name GIO
// cannot place (an uncertain "application/octet-stream") is icPrefNotFoundErr.
OSStatus ICMapFilename(ICInstance instance, ConstStr255Param filename, ICMapEntry* entry);

// Copies the key's value, at most *ioSize bytes, and sets *ioSize to its size; *attr (when
// given) gets 0. icPrefNotFoundErr for a key without an answer.
OSStatus ICGetPref(ICInstance instance, ConstStr255Param key, ICAttr* attr, void* buf,
                   SInt32* ioSize);
// The key's value into the handle (resized); only the mappings are read this way.
OSStatus ICFindPrefHandle(ICInstance instance, ConstStr255Param key, ICAttr* attr, Handle prefh);
// The mappings' count and the index'th (from 1) mapping, filled as ICMapFilename fills it (its
// MIME fields empty when GIO cannot place the extension); *pos gets the index.
OSStatus ICCountMapEntries(ICInstance instance, Handle entries, SInt32* count);
OSStatus ICGetIndMapEntry(ICInstance instance, Handle entries, SInt32 index, SInt32* pos,
                          ICMapEntry* entry);
// No preferences editor: icPrefNotFoundErr.
OSStatus ICEditPreferences(ICInstance instance, ConstStr255Param key);

// The font record of a desktop font name, "Family [Bold] [Italic|Oblique] [size]" (the family
// as Mac Roman, at most 255 bytes); false when it names no family.
bool ICFontFromDesktopName(std::string_view name, ICFontRecord& record);

// Whether the address is one handed on to the desktop: a web or mail address (http, https,
// mailto, in any case) without spaces, control characters or characters outside ASCII.
bool ICIsOpenableURL(std::string_view url);

// The POSIX path of the desktop entry with the id; false when the desktop has none.
bool ICDesktopEntryPath(const std::string& desktopID, std::string& outPath);
