#pragma once
// The page loop of a print job: a document of pages, each drawn on a QuickDraw port of the
// page's size in dots (made current by nothing: the caller sets it) and on the job's Cairo
// surface. Quartz contexts begun on the port draw on the Cairo page itself, so their paths,
// text and pictures reach the PDF or the printer as such; what QuickDraw draws on the port is
// laid over the page when the page ends, only where it drew, so the two can be mixed. A session
// error (a failure, or one the program set) ends the job: later pages are not begun, and a PDF file
// of a job that ends with an error is removed.

#include "Platform/Printing/PMCore.h"

OSStatus PMSessionBeginDocument(PMPrintSession session, PMPrintSettings settings,
                                PMPageFormat format);
OSStatus PMSessionBeginPage(PMPrintSession session, PMPageFormat format, const PMRect* pageFrame);
OSStatus PMSessionGetGraphicsContext(PMPrintSession session, PMGraphicsContext kind,
                                     void** context);
OSStatus PMSessionEndPage(PMPrintSession session);
OSStatus PMSessionEndDocument(PMPrintSession session);
// The pages the open job has ended so far, or those of the last job when none is open.
OSStatus PMSessionGetPageCount(PMPrintSession session, UInt32* pages);
// Raw PostScript sent with a page: Cairo's print surfaces take none, so each answers
// kPMNotImplemented for a session (kPMInvalidParameter for anything else) and sends nothing.
OSStatus PMSessionPostScriptBegin(PMPrintSession session);
OSStatus PMSessionPostScriptHandle(PMPrintSession session, Handle psHandle);
OSStatus PMSessionPostScriptEnd(PMPrintSession session);
