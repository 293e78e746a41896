#pragma once
// The PostScript interpreter kit's side of what the program hands it: the configuration record
// of a run and the device function through which the interpreter gives back every drawing
// operation, and the kit's own calls. The interpreter is Ghostscript, run as a separate process
// on every run (PSKit.cpp).

#include "Platform/Core/MacTypes.h"

#include <string>
#include <string_view>

// The device operations the interpreter sends to the device function.
enum PS_DEVFNC : SInt32 {
    DvOpen = 0,
    DvPage = 1,
    DvClose = 2,
    DvColor = 3,
    DvClip = 4,
    DvLine = 5,
    DvPoly = 6,
    DvFont = 7,
    DvText = 8,
    DvChar = 9,
    DvTextData = 11,
    DvImgStr = 12,
    DvImgEnd = 13,
    DvImgRow = 14,
};

struct stPS_CONFIG;
struct PSExecutionStack;

// Receives one device operation with its record; the result goes back to the interpreter.
using PSDeviceFunction = SInt32 (*)(PS_DEVFNC operation, void* record, stPS_CONFIG* config);

// Records of the device operations. Coordinates are device space: one unit per PostScript unit,
// x to the right, y downward; colours are three components of 0 to 255.
struct PSPoint {
    SInt32 x;
    SInt32 y;
};

// One palette entry of the device description: red, green and blue, 16 bits each.
struct PSPaletteEntry {
    UInt16 red;
    UInt16 green;
    UInt16 blue;
    UInt16 unused;
};

// What the device tells the interpreter at DvOpen.
struct PSDeviceDescription {
    PSPaletteEntry* palette; // 256 entries, filled by the device for indexed colour
    UInt32 colorMode;        // 0x01000000 and 0x02000000: true colour
    UInt32 capabilities;
};

struct PSDVOPEN {
    PSDeviceDescription* device;
};

struct PSClipSegment {
    SInt32 kind;
    SInt32 fillRule;
    SInt32 x1, y1, x2, y2;
};

struct PSDVCLIP {
    SInt32 count;
    const PSClipSegment* segments;
};

// Point commands: 0 move, 1 line, 2 curve (two control points and the end point).
struct PSDVLINE {
    SInt32 width;
    float miterLimit;
    UInt16 color[3];
    SInt32 count;
    const PSPoint* points;
    const UInt8* commands;
};

struct PSDVPOLY {
    SInt32 fillRule;
    UInt16 color[3];
    SInt32 count;
    const PSPoint* points;
    const UInt8* commands;
};

// An image: positive kind a colour image, 0 an image mask, negative a monochrome image; the
// corners in the order top left, top right, bottom left, bottom right of the image's rows.
struct PSDVIMGSTR {
    SInt32 kind;
    SInt32 columns;
    SInt32 rows;
    PSPoint corners[4];
};

// One row of the image: at 8 bits two bytes per sample, the second the colour index; at 32 bits
// three bytes per sample, red, green and blue. Images of kind kPSImageWithCoverage carry each
// sample's coverage first (0 none, 255 whole): at 8 bits coverage and index, at 32 bits four
// bytes, coverage, red, green, blue. Image masks and rotated or skewed images come so, resampled
// by the kit into their upright device rectangle.
constexpr SInt32 kPSImageWithCoverage = 2;

struct PSDVIMGROW {
    SInt32 count;
    const UInt8* samples;
};

// The configuration of a run; the program clears it before every set-up.
struct stPS_CONFIG {
    SInt32 monitorRequest;   // set to 1 before every monitoring loop
    char* resourceFolder;    // the interpreter's resource folder, ending in "/"; the program's
    float scale;             // device units per PostScript unit: 1.0
    PSDeviceFunction device; // the program's device function
    PSExecutionStack* executionStack; // the running interpreter's, set by psiint
};

// Device space spans the drawing library's 16-bit coordinates: one unit per PostScript unit, x
// unchanged and y reversed about this page height, for measuring and drawing alike.
constexpr SInt32 kPSPageHeight = 32767;

// A PostScript object as the kit hands it out; the program makes only file objects.
struct PSStream;
struct PSObject {
    UInt8 type;       // kPSFileType
    UInt8 attributes; // kPSExecutable marks an object that runs when executed
    UInt16 unused;
    PSStream* stream;
};
constexpr UInt8 kPSFileType = 7;
constexpr UInt8 kPSExecutable = 0x80;

// The kit's memory file system: bound, it opens read streams over bytes held in memory. A
// stream lives until the run it was opened for is finished.
struct PSMemoryFileSystem;
struct PSBoundFileSystem {
    PSStream* (*open)(PSBoundFileSystem* self, const char* text, unsigned long length);
};
extern PSMemoryFileSystem gFFsBuf;
PSBoundFileSystem* FFsBufBind(PSMemoryFileSystem& fileSystem);

// Fills the slot with a (literal) file object reading the stream; 0 on success.
SInt32 ps_file(PSObject* slot, PSStream* stream);
// Pushes an object onto the running interpreter's execution stack: an executable file object
// is run next (the kit starts the interpreter's process on the kit's prologue and the stream's
// text). 0 on success.
SInt32 PSExecutionStackPush(PSExecutionStack* stack, const PSObject* object);

// Prepares a run (no process yet); the arguments are not used. 0 on success, 7 when the
// interpreter cannot run (no "gs" on the search path, logged once; no private folder).
SInt32 psiint(stPS_CONFIG* config, int argc, char** argv);
// One time slice: positive without a prepared run, negative at once before anything was pushed;
// afterwards waits at most about 10 ms for output and hands every whole report to the device
// function on the calling thread; 0 while the process runs, negative once it exited with status 0
// and all its reports were handled, positive on any other end (an error, a report that does not
// parse, the device answering non-zero to a stroke or fill, the time limit), the process then
// killed.
SInt32 psimon(stPS_CONFIG* config);
// Kills a process still running, reaps it, removes the run's folder; 0.
SInt32 psifin(stPS_CONFIG* config);
// Runs the files of the vector in order (a relative name from the resource folder) in one run:
// 0 on success, 1 when starting failed, 2 when the run failed.
SInt32 psisys(stPS_CONFIG* config, int argc, char** argv);

// Settings of the kit (ours). Measuring runs Ghostscript's bbox device: the ink's box reaches
// the device function as one fill of its four corners.
void PSKitSetMeasuring(bool measuring);
// The file the process may read besides psisys's files: the run's EPS file, or none (null).
void PSKitSetReadableFile(const char* path);
// The time limit of a run, 30 s unless set; past it the run fails.
void PSKitSetTimeLimit(int milliseconds);
int PSKitTimeLimit();
// The interpreter program, found on the search path: "gs" unless set.
void PSKitSetProgram(const char* program);
// Where the kit's log lines go (the interpreter's messages, a missing interpreter); standard
// error unless set; null sets it back.
using PSKitLogSink = void (*)(const char* line);
void PSKitSetLogSink(PSKitLogSink sink);

// The bytes as a PostScript string literal, parentheses included: parentheses and backslashes
// escaped, bytes outside printable ASCII as octal escapes, so any path reaches the interpreter
// as it is.
std::string PSStringLiteral(std::string_view bytes);
