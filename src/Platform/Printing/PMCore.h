#pragma once
// The Printing Manager: print sessions, page formats and print settings, the printers CUPS
// knows, and the page loop of a print job. Page formats and print settings are GTK's page setup
// and print settings underneath; a job draws on the Cairo surface of a GTK print job, or of a PDF
// file when the settings send it to a file. Rectangles and resolutions are in dots of the page
// format's resolution (72 dots per inch unless set), with the page origin at the top left of the
// imageable area.

#include "Platform/Core/MacTypes.h"
#include "Platform/Printing/PMGeometry.h"

#include <cstdint>

struct OpaquePMPrintSession;
struct OpaquePMPageFormat;
struct OpaquePMPrintSettings;
struct OpaquePMPrinter;
using PMPrintSession = OpaquePMPrintSession*;
using PMPageFormat = OpaquePMPageFormat*;
using PMPrintSettings = OpaquePMPrintSettings*;
using PMPrinter = OpaquePMPrinter*;
using PMObject = const void*;

struct PMResolution {
    double hRes;
    double vRes;
};

using PMOrientation = UInt16;
enum : PMOrientation { kPMPortrait = 1, kPMLandscape = 2 };

using PMDestinationType = UInt16;
enum : PMDestinationType { kPMDestinationPrinter = 1, kPMDestinationFile = 2 };

using PMGraphicsContext = UInt16;
// The page's QuickDraw port (a CGrafPtr), or the page's Cairo context (a cairo_t*, borrowed,
// scaled so that one unit is one dot with the origin at the page origin).
enum : PMGraphicsContext { kPMGraphicsContextQuickDraw = 1, kPMGraphicsContextCairo = 2 };

enum : OSStatus {
    kPMNoError = 0,
    kPMGeneralError = -30870,
    kPMOutOfScope = -30871,
    kPMNoDefaultPrinter = -30872,
    kPMNotImplemented = -30873,
    kPMNoSuchEntry = -30874,
    kPMInvalidPrintSettings = -30875,
    kPMInvalidPageFormat = -30876,
    kPMValueOutOfRange = -30877,
    kPMInvalidParameter = -50,
    // The user cancelled the job (a print dialog's Cancel, or the job's own cancel).
    kPMCancel = 128,
};

// The last page of a job that prints to the end.
constexpr UInt32 kPMPrintAllPages = 0xFFFFFFFF;

// Objects are counted: each is made with a count of one; PMRelease drops one and frees the
// object at zero.
OSStatus PMRetain(PMObject object);
OSStatus PMRelease(PMObject object);

OSStatus PMCreateSession(PMPrintSession* session);
OSStatus PMCreatePageFormat(PMPageFormat* format);
OSStatus PMCreatePrintSettings(PMPrintSettings* settings);

// The session's error: a failure of the job, or one the program set to end the job.
OSStatus PMSessionError(PMPrintSession session);
OSStatus PMSessionSetError(PMPrintSession session, OSStatus error);

// The default paper (GTK's default for the locale, or the default printer's) in portrait at 72
// dots per inch; every page of the job, one copy, to the default printer.
OSStatus PMSessionDefaultPageFormat(PMPrintSession session, PMPageFormat format);
OSStatus PMSessionDefaultPrintSettings(PMPrintSession session, PMPrintSettings settings);
// Puts values that cannot print back in range (a first page of 0, a last page before the
// first); changed tells whether anything was changed.
OSStatus PMSessionValidatePageFormat(PMPrintSession session, PMPageFormat format, Boolean* changed);
OSStatus PMSessionValidatePrintSettings(PMPrintSession session, PMPrintSettings settings,
                                        Boolean* changed);
// For tests: page format validations fail with the code from now on, as they do for a page
// format the printer cannot use; kPMNoError lets them check as usual again.
void PMSetPageFormatValidationFailureForTesting(OSStatus code);

OSStatus PMGetResolution(PMPageFormat format, PMResolution* resolution);
// Resolutions from 1 to 9600 dots per inch; others give kPMValueOutOfRange.
OSStatus PMSetResolution(PMPageFormat format, const PMResolution* resolution);
OSStatus PMGetOrientation(PMPageFormat format, PMOrientation* orientation);
OSStatus PMSetOrientation(PMPageFormat format, PMOrientation orientation, Boolean lock);
// The paper size in points, portrait; sizes from 1 to 14400 points (200 inches).
OSStatus PMGetPaperSize(PMPageFormat format, double* width, double* height);
OSStatus PMSetPaperSize(PMPageFormat format, double width, double height);
// The whole sheet and the imageable area, in dots, oriented as the page format says.
OSStatus PMGetAdjustedPaperRect(PMPageFormat format, PMRect* paperRect);
OSStatus PMGetAdjustedPageRect(PMPageFormat format, PMRect* pageRect);

OSStatus PMGetFirstPage(PMPrintSettings settings, UInt32* first);
OSStatus PMSetFirstPage(PMPrintSettings settings, UInt32 first, Boolean lock);
OSStatus PMGetLastPage(PMPrintSettings settings, UInt32* last);
OSStatus PMSetLastPage(PMPrintSettings settings, UInt32 last, Boolean lock);
OSStatus PMGetCopies(PMPrintSettings settings, UInt32* copies);
OSStatus PMSetCopies(PMPrintSettings settings, UInt32 copies, Boolean lock);
// The job's name, a length-byte Mac Roman string.
OSStatus PMSetJobName(PMPrintSettings settings, const unsigned char* name);
OSStatus PMGetJobName(PMPrintSettings settings, Str255 name);

// Where the job goes: the current printer, or a PDF file at a UTF-8 path (no printer needed).
OSStatus PMSessionSetDestination(PMPrintSession session, PMPrintSettings settings,
                                 PMDestinationType destination, const char* pdfPath);
OSStatus PMSessionGetDestinationType(PMPrintSession session, PMPrintSettings settings,
                                     PMDestinationType* destination);

// Flattened objects are bytes in a handle the caller owns: they keep the objects across runs
// (in a document's resource fork). Unflattening checks the bytes as outside data: anything that
// is not a page format (or print settings) as flattening writes it gives kPMInvalidPageFormat
// (kPMInvalidPrintSettings) and no object.
OSStatus PMFlattenPageFormat(PMPageFormat format, Handle* flat);
OSStatus PMUnflattenPageFormat(Handle flat, PMPageFormat* format);
OSStatus PMFlattenPrintSettings(PMPrintSettings settings, Handle* flat);
OSStatus PMUnflattenPrintSettings(Handle flat, PMPrintSettings* settings);
// The same over bytes in memory.
OSStatus PMUnflattenPageFormatBytes(const void* bytes, size_t size, PMPageFormat* format);
OSStatus PMUnflattenPrintSettingsBytes(const void* bytes, size_t size, PMPrintSettings* settings);
