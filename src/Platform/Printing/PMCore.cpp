/*
 * Creates, counts and frees the three printing objects (sessions, page formats, print settings)
 * and reads and changes their fields. Callers hold plain pointers, so the functions first check
 * the kind in the object's header through the As functions or IsKnownKind and return an error code
 * on a mismatch. Setters check their arguments before storing, except the page range, which
 * PMSessionValidatePrintSettings puts right later. The adjusted rectangles are computed on request
 * from the portrait paper, the margins, the orientation and the resolution, so nothing derived has
 * to be kept in step.
 */
#include "Platform/Printing/PMCore.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Printing/PMRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Relies on the header standing at the very start of the three object types; PMRelease casts back
// the same way. The const is dropped because PMObject is a const pointer, yet the count must
// change.
PMObjectHeader* HeaderOf(PMObject object) {
    return static_cast<PMObjectHeader*>(const_cast<void*>(object));
}

// Besides the kind it demands a positive count, so PMRetain and PMRelease refuse an object whose
// count has run out.
bool IsKnownKind(const PMObjectHeader* header) {
    switch (header->kind) {
    case PMObjectHeader::Kind::session:
    case PMObjectHeader::Kind::pageFormat:
    case PMObjectHeader::Kind::settings:
        return header->count > 0;
    }
    return false;
}

constexpr double kMinResolution = 1;
constexpr double kMaxResolution = 9600;
constexpr double kMaxPaper = 14400;

bool ResolutionInRange(double r) {
    // The finite test comes first and turns away NaN and infinity.
    return std::isfinite(r) && r >= kMinResolution && r <= kMaxResolution;
}

// The sheet in points, oriented, and the imageable area inside it.
struct OrientedSheet {
    double width, height, top, left, bottom, right;
};

// The page format stores portrait values only; turning happens here. In landscape, 612 by 792 with
// margins top 10, left 20, bottom 30, right 40 becomes 792 by 612 with top 40, left 10, bottom 20,
// right 30.
OrientedSheet Orient(const OpaquePMPageFormat& f) {
    if (f.orientation == kPMLandscape)
        // Turned a quarter anticlockwise: the portrait left edge becomes the bottom.
        return {f.paperHeight, f.paperWidth, f.marginRight,
                f.marginTop,   f.marginLeft, f.marginBottom};
    return {f.paperWidth, f.paperHeight, f.marginTop, f.marginLeft, f.marginBottom, f.marginRight};
}

} // namespace

namespace PMRecords {

// Gives the format back, or null when it is null or its header names another kind, so one test
// covers both. The two functions below do the same for their kinds.
PMPageFormat AsPageFormat(PMPageFormat format) {
    if (!format || format->header.kind != PMObjectHeader::Kind::pageFormat) return nullptr;
    return format;
}

PMPrintSettings AsSettings(PMPrintSettings settings) {
    if (!settings || settings->header.kind != PMObjectHeader::Kind::settings) return nullptr;
    return settings;
}

PMPrintSession AsSession(PMPrintSession session) {
    if (!session || session->header.kind != PMObjectHeader::Kind::session) return nullptr;
    return session;
}

} // namespace PMRecords

using PMRecords::AsPageFormat;
using PMRecords::AsSession;
using PMRecords::AsSettings;

OSStatus PMRetain(PMObject object) {
    if (!object || !IsKnownKind(HeaderOf(object))) return kPMInvalidParameter;
    ++HeaderOf(object)->count;
    return kPMNoError;
}

OSStatus PMRelease(PMObject object) {
    if (!object) return kPMInvalidParameter;
    PMObjectHeader* header = HeaderOf(object);
    if (!IsKnownKind(header)) return kPMInvalidParameter;
    // Only the release that brings the count to zero goes on to free the object.
    if (--header->count > 0) return kPMNoError;
    switch (header->kind) {
    case PMObjectHeader::Kind::session: {
        auto* session = reinterpret_cast<OpaquePMPrintSession*>(header);
        // The job is abandoned while the session is still whole and holds its reference to
        // chosenPrinter; that reference is dropped afterwards.
        PMRecords::AbandonJob(*session);
        if (session->chosenPrinter) g_object_unref(session->chosenPrinter);
        session->header.kind = {};
        delete session;
        break;
    }
    case PMObjectHeader::Kind::pageFormat:
        reinterpret_cast<OpaquePMPageFormat*>(header)->header.kind = {};
        delete reinterpret_cast<OpaquePMPageFormat*>(header);
        break;
    case PMObjectHeader::Kind::settings:
        reinterpret_cast<OpaquePMPrintSettings*>(header)->header.kind = {};
        delete reinterpret_cast<OpaquePMPrintSettings*>(header);
        break;
    }
    return kPMNoError;
}

// Allocation does not throw: when memory runs out the caller's pointer is set to null and
// memFullErr returned. The caller owns the new object and gives it up with PMRelease. The next two
// functions work alike.
OSStatus PMCreateSession(PMPrintSession* session) {
    if (!session) return kPMInvalidParameter;
    *session = new (std::nothrow) OpaquePMPrintSession;
    return *session ? kPMNoError : OSStatus(memFullErr);
}

OSStatus PMCreatePageFormat(PMPageFormat* format) {
    if (!format) return kPMInvalidParameter;
    *format = new (std::nothrow) OpaquePMPageFormat;
    return *format ? kPMNoError : OSStatus(memFullErr);
}

OSStatus PMCreatePrintSettings(PMPrintSettings* settings) {
    if (!settings) return kPMInvalidParameter;
    *settings = new (std::nothrow) OpaquePMPrintSettings;
    return *settings ? kPMNoError : OSStatus(memFullErr);
}

// The stored error and the code for an invalid session come back the same way, so a
// kPMInvalidParameter here can mean either.
OSStatus PMSessionError(PMPrintSession session) {
    if (!AsSession(session)) return kPMInvalidParameter;
    return session->error;
}

OSStatus PMSessionSetError(PMPrintSession session, OSStatus error) {
    if (!AsSession(session)) return kPMInvalidParameter;
    session->error = error;
    return kPMNoError;
}

// Fills a complete fresh format from GTK's default paper and then replaces the caller's in one
// move, so earlier settings such as orientation and resolution fall back to their defaults. The
// session is only checked, not consulted.
OSStatus PMSessionDefaultPageFormat(PMPrintSession session, PMPageFormat format) {
    if (!AsSession(session) || !AsPageFormat(format)) return kPMInvalidParameter;
    // A null name asks GTK for its default paper size.
    GtkPaperSize* paper = gtk_paper_size_new(nullptr);
    OpaquePMPageFormat fresh;
    fresh.paperName = gtk_paper_size_get_name(paper);
    fresh.paperWidth = gtk_paper_size_get_width(paper, GTK_UNIT_POINTS);
    fresh.paperHeight = gtk_paper_size_get_height(paper, GTK_UNIT_POINTS);
    fresh.marginTop = gtk_paper_size_get_default_top_margin(paper, GTK_UNIT_POINTS);
    fresh.marginLeft = gtk_paper_size_get_default_left_margin(paper, GTK_UNIT_POINTS);
    fresh.marginBottom = gtk_paper_size_get_default_bottom_margin(paper, GTK_UNIT_POINTS);
    fresh.marginRight = gtk_paper_size_get_default_right_margin(paper, GTK_UNIT_POINTS);
    // Freed only after the reads above, since the name returned by GTK belongs to the paper
    // object.
    gtk_paper_size_free(paper);
    // Keeps the caller's header, and with it the reference count. Without this a format retained
    // twice would take over the fresh object's count, and be freed while a holder still used it.
    fresh.header = format->header;
    *format = std::move(fresh);
    return kPMNoError;
}

OSStatus PMSessionDefaultPrintSettings(PMPrintSession session, PMPrintSettings settings) {
    if (!AsSession(session) || !AsSettings(settings)) return kPMInvalidParameter;
    OpaquePMPrintSettings fresh;
    // The count must survive the reset here too, as in PMSessionDefaultPageFormat.
    fresh.header = settings->header;
    *settings = std::move(fresh);
    return kPMNoError;
}

namespace {
// Shared by the whole process and kept until set again; kPMNoError means no forced failure.
OSStatus gPageFormatValidationFailure = kPMNoError;
} // namespace

void PMSetPageFormatValidationFailureForTesting(OSStatus code) {
    gPageFormatValidationFailure = code;
}

OSStatus PMSessionValidatePageFormat(PMPrintSession session, PMPageFormat format,
                                     Boolean* changed) {
    // Cleared before the checks, so a caller who passes a pointer reads false on failure as well.
    // Null is allowed for callers who do not care.
    if (changed) *changed = false;
    if (!AsSession(session)) return kPMInvalidParameter;
    if (!AsPageFormat(format)) return kPMInvalidPageFormat;
    // Comes after the handle checks, so bad handles still give their own codes, and before the
    // repair, so a forced failure leaves the format unchanged.
    if (gPageFormatValidationFailure != kPMNoError) return gPageFormatValidationFailure;
    if (format->orientation != kPMPortrait && format->orientation != kPMLandscape) {
        format->orientation = kPMPortrait;
        if (changed) *changed = true;
    }
    return kPMNoError;
}

OSStatus PMSessionValidatePrintSettings(PMPrintSession session, PMPrintSettings settings,
                                        Boolean* changed) {
    if (changed) *changed = false;
    if (!AsSession(session)) return kPMInvalidParameter;
    if (!AsSettings(settings)) return kPMInvalidPrintSettings;
    bool fixed = false;
    // The first page is repaired before the last is compared with it: 0 and 0 become 1 and 1,
    // while 5 and 3 become 5 and 5.
    if (settings->firstPage == 0) settings->firstPage = 1, fixed = true;
    if (settings->lastPage < settings->firstPage)
        settings->lastPage = settings->firstPage, fixed = true;
    if (settings->copies == 0) settings->copies = 1, fixed = true;
    if (changed) *changed = fixed;
    return kPMNoError;
}

OSStatus PMGetResolution(PMPageFormat format, PMResolution* resolution) {
    if (!AsPageFormat(format) || !resolution) return kPMInvalidParameter;
    *resolution = format->resolution;
    return kPMNoError;
}

OSStatus PMSetResolution(PMPageFormat format, const PMResolution* resolution) {
    if (!AsPageFormat(format) || !resolution) return kPMInvalidParameter;
    // Both axes are checked before the store, so a refused call changes neither.
    if (!ResolutionInRange(resolution->hRes) || !ResolutionInRange(resolution->vRes))
        return kPMValueOutOfRange;
    format->resolution = *resolution;
    return kPMNoError;
}

OSStatus PMGetOrientation(PMPageFormat format, PMOrientation* orientation) {
    if (!AsPageFormat(format) || !orientation) return kPMInvalidParameter;
    *orientation = format->orientation;
    return kPMNoError;
}

// The unnamed last argument, lock in the header, has no effect here or in the other setters that
// take it.
OSStatus PMSetOrientation(PMPageFormat format, PMOrientation orientation, Boolean) {
    if (!AsPageFormat(format)) return kPMInvalidParameter;
    if (orientation != kPMPortrait && orientation != kPMLandscape) return kPMValueOutOfRange;
    format->orientation = orientation;
    return kPMNoError;
}

// Gives the stored portrait size whatever the orientation; PMGetAdjustedPaperRect gives the turned
// sheet.
OSStatus PMGetPaperSize(PMPageFormat format, double* width, double* height) {
    if (!AsPageFormat(format) || !width || !height) return kPMInvalidParameter;
    *width = format->paperWidth;
    *height = format->paperHeight;
    return kPMNoError;
}

OSStatus PMSetPaperSize(PMPageFormat format, double width, double height) {
    if (!AsPageFormat(format)) return kPMInvalidParameter;
    // The finite tests are needed because NaN would pass the four comparisons, each being false
    // for it.
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 ||
        width > kMaxPaper || height > kMaxPaper)
        return kPMValueOutOfRange;
    // The size no longer comes from a named paper, so the old name must not stay with it.
    format->paperName.clear();
    format->paperWidth = width;
    format->paperHeight = height;
    // Margins that no longer fit the paper leave it all imageable.
    if (format->marginLeft + format->marginRight >= width)
        format->marginLeft = format->marginRight = 0;
    // Width and height are judged separately, and an exact fit also counts as too much, since
    // nothing would be left to print on. With margins of 18 and 18, a height of 36 clears both and
    // a height of 37 keeps them.
    if (format->marginTop + format->marginBottom >= height)
        format->marginTop = format->marginBottom = 0;
    return kPMNoError;
}

// The origin is the corner of the imageable area, so the sheet starts at negative coordinates. For
// 612 by 792 points in portrait, margins of 18 and 144 dots per inch, the scale is 2 and the
// result is -36, -36, 1548, 1188 in the order top, left, bottom, right.
OSStatus PMGetAdjustedPaperRect(PMPageFormat format, PMRect* paperRect) {
    if (!AsPageFormat(format) || !paperRect) return kPMInvalidParameter;
    const OrientedSheet s = Orient(*format);
    const double h = format->resolution.hRes / 72, v = format->resolution.vRes / 72;
    *paperRect = {-s.top * v, -s.left * h, (s.height - s.top) * v, (s.width - s.left) * h};
    return kPMNoError;
}

OSStatus PMGetAdjustedPageRect(PMPageFormat format, PMRect* pageRect) {
    if (!AsPageFormat(format) || !pageRect) return kPMInvalidParameter;
    const OrientedSheet s = Orient(*format);
    // The resolution is not swapped in landscape: hRes applies to the width of the sheet as
    // turned. With the same example as the paper rectangle, the page is 0, 0, 1512, 1152.
    const double h = format->resolution.hRes / 72, v = format->resolution.vRes / 72;
    *pageRect = {0, 0, (s.height - s.top - s.bottom) * v, (s.width - s.left - s.right) * h};
    return kPMNoError;
}

OSStatus PMGetFirstPage(PMPrintSettings settings, UInt32* first) {
    if (!AsSettings(settings) || !first) return kPMInvalidParameter;
    *first = settings->firstPage;
    return kPMNoError;
}

// Stores the number unchecked, as PMSetLastPage does, so the two can be set in either order;
// PMSessionValidatePrintSettings settles a range that does not hold together.
OSStatus PMSetFirstPage(PMPrintSettings settings, UInt32 first, Boolean) {
    if (!AsSettings(settings)) return kPMInvalidParameter;
    settings->firstPage = first;
    return kPMNoError;
}

OSStatus PMGetLastPage(PMPrintSettings settings, UInt32* last) {
    if (!AsSettings(settings) || !last) return kPMInvalidParameter;
    *last = settings->lastPage;
    return kPMNoError;
}

OSStatus PMSetLastPage(PMPrintSettings settings, UInt32 last, Boolean) {
    if (!AsSettings(settings)) return kPMInvalidParameter;
    settings->lastPage = last;
    return kPMNoError;
}

OSStatus PMGetCopies(PMPrintSettings settings, UInt32* copies) {
    if (!AsSettings(settings) || !copies) return kPMInvalidParameter;
    *copies = settings->copies;
    return kPMNoError;
}

OSStatus PMSetCopies(PMPrintSettings settings, UInt32 copies, Boolean) {
    if (!AsSettings(settings)) return kPMInvalidParameter;
    // Unlike the page numbers, a zero is refused at once and the old count stays.
    if (copies == 0) return kPMValueOutOfRange;
    settings->copies = copies;
    return kPMNoError;
}

OSStatus PMSetJobName(PMPrintSettings settings, const unsigned char* name) {
    if (!AsSettings(settings) || !name) return kPMInvalidParameter;
    // The first byte is the length and the text follows it, with no terminator needed; a length of
    // 0 gives an empty name.
    settings->jobName.assign(reinterpret_cast<const char*>(name + 1), name[0]);
    return kPMNoError;
}

OSStatus PMGetJobName(PMPrintSettings settings, Str255 name) {
    if (!AsSettings(settings) || !name) return kPMInvalidParameter;
    // The length has to fit in one byte, so a longer name is cut to 255. The caller's buffer needs
    // room for 256 bytes, and no terminator is written.
    const size_t n = std::min<size_t>(settings->jobName.size(), 255);
    name[0] = static_cast<unsigned char>(n);
    std::memcpy(name + 1, settings->jobName.data(), n);
    return kPMNoError;
}

// Records the destination in the settings and mirrors it in the session's toFile. A refused call
// returns before either object is changed.
OSStatus PMSessionSetDestination(PMPrintSession session, PMPrintSettings settings,
                                 PMDestinationType destination, const char* pdfPath) {
    if (!AsSession(session) || !AsSettings(settings)) return kPMInvalidParameter;
    if (destination == kPMDestinationFile) {
        // A file destination needs a non-empty path; for a printer pdfPath is ignored and the
        // stored path cleared.
        if (!pdfPath || !*pdfPath) return kPMInvalidParameter;
        settings->pdfPath = pdfPath;
    } else if (destination == kPMDestinationPrinter) {
        settings->pdfPath.clear();
    } else {
        return kPMInvalidParameter;
    }
    settings->destination = destination;
    session->toFile = destination == kPMDestinationFile;
    // Drops the printer the session holds on every successful call, even when the destination
    // stays the same; chosenPrinter is not touched.
    session->printer.reset();
    return kPMNoError;
}

// The answer comes from the settings alone; the session only has to be valid.
OSStatus PMSessionGetDestinationType(PMPrintSession session, PMPrintSettings settings,
                                     PMDestinationType* destination) {
    if (!AsSession(session) || !AsSettings(settings) || !destination) return kPMInvalidParameter;
    *destination = settings->destination;
    return kPMNoError;
}
