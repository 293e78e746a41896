/*
 * Runs a print job on one Cairo surface, either a PDF file or the spool of a GTK print job, with a
 * fresh QuickDraw port for each page. The calls go in order: begin document, then begin page, draw
 * and end page as often as needed, then end document; beginning or ending out of turn gives
 * kPMOutOfScope. The open job hangs on the session. A failure is kept in session.error, which
 * stops later documents and pages from beginning and decides whether the finished job is sent or
 * its PDF kept. The normal end and AbandonJob both go through FinishJob.
 */
#include "Platform/Printing/PMPageLoop.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Printing/PMRecords.h"
#include "Platform/Quartz/QDCGContextTarget.h"
#include "Platform/QuickDraw/QDPortCairo.h"
#include "Platform/Text/MacRoman.h"

#include <cairo-pdf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// A page's port is at most this wide and high (QuickDraw's coordinates are 16 bits) and holds
// at most this many bytes of pixels.
constexpr double kMaxPortSide = 32000;
// At 4 bytes a pixel this can refuse a page whose sides are both allowed: 20000 by 13000 dots
// takes 1.04 billion bytes and fits, 20000 by 14000 takes 1.12 billion and does not.
constexpr double kMaxPortBytes = 1024.0 * 1024 * 1024;

// A sheet's size in points (1/72 inch), the unit of a Cairo PDF surface, as opposed to the dots of
// the page format's resolution.
struct SheetPoints {
    double width, height;
};

// Takes differences of the edges because the paper's rectangle need not start at zero. A paper
// 2550 dots wide at 300 dots per inch gives 2550 * 72 / 300 = 612 points.
SheetPoints SheetOf(PMPageFormat format) {
    PMRect paper{};
    PMGetAdjustedPaperRect(format, &paper);
    return {(paper.right - paper.left) * 72 / format->resolution.hRes,
            (paper.bottom - paper.top) * 72 / format->resolution.vRes};
}

// Carries the match out of TakeNamedPrinter, whose one data pointer is already taken by the wanted
// name. It holds a reference only while JobPrinter runs.
GtkPrinter* gFound = nullptr;

// Returning TRUE stops the enumeration, so at most one printer is referenced. An empty name asks
// for the default printer instead of comparing names.
gboolean TakeNamedPrinter(GtkPrinter* printer, gpointer data) {
    const char* wanted = static_cast<const char*>(data);
    const bool match = wanted[0] ? g_strcmp0(gtk_printer_get_name(printer), wanted) == 0
                                 : gtk_printer_is_default(printer);
    // The enumeration keeps its own hold on the printer only while it runs, so the match needs a
    // reference to outlive it.
    if (match) gFound = GTK_PRINTER(g_object_ref(printer));
    return match;
}

// The GTK printer of the job: the one a dialog chose, or the named or default one.
GtkPrinter* JobPrinter(OpaquePMPrintSession& session, const OpaquePMPrintSettings& settings) {
    // Either way the caller gets a reference of its own to release, so the session's chosen
    // printer survives the job's unref.
    if (session.chosenPrinter) return GTK_PRINTER(g_object_ref(session.chosenPrinter));
    gFound = nullptr;
    // The last argument makes the call wait until the printers are listed; without it gFound would
    // be read before the callback had run.
    gtk_enumerate_printers(TakeNamedPrinter, const_cast<char*>(settings.printerName.c_str()),
                           nullptr, TRUE);
    return std::exchange(gFound, nullptr);
}

OSStatus OpenPdf(PMJob& job, const std::string& path, SheetPoints sheet) {
    // Cairo hands back a surface in an error state rather than null, so the status has to be
    // asked. The size given here holds only until PMSessionBeginPage sets that of the first page.
    job.surface.reset(cairo_pdf_surface_create(path.c_str(), sheet.width, sheet.height));
    if (cairo_surface_status(job.surface.get()) != CAIRO_STATUS_SUCCESS) {
        job.surface.reset();
        return ioErr;
    }
    // Set only once the file is open, as FinishJob removes the file at this path when the job
    // fails.
    job.pdfPath = path;
    return kPMNoError;
}

OSStatus OpenGtkJob(PMJob& job, OpaquePMPrintSession& session,
                    const OpaquePMPrintSettings& settings, const OpaquePMPageFormat& format) {
    GtkPrinter* printer = JobPrinter(session, settings);
    if (!printer) return kPMNoDefaultPrinter;
    GtkPrintSettings* gtkSettings = PMRecords::NewGtkPrintSettings(settings);
    GtkPageSetup* setup = PMRecords::NewGtkPageSetup(format);
    const std::string title = MacRomanToUTF8(settings.jobName);
    // The GTK job takes its own references to the printer, settings and setup, so the local ones
    // are dropped right after.
    job.gtkJob = gtk_print_job_new(title.c_str(), printer, gtkSettings, setup);
    g_object_unref(setup);
    g_object_unref(gtkSettings);
    g_object_unref(printer);
    GError* error = nullptr;
    cairo_surface_t* surface = gtk_print_job_get_surface(job.gtkJob, &error);
    if (!surface) {
        if (error) g_error_free(error);
        // gtkJob is a plain pointer that PMJob does not release, so a failed opening has to drop
        // it here.
        g_object_unref(job.gtkJob);
        job.gtkJob = nullptr;
        return kPMGeneralError;
    }
    // The surface belongs to the GTK job, so it is shared here and not taken over like the new one
    // in OpenPdf.
    job.surface = CairoSurface::Share(surface);
    return kPMNoError;
}

// A part of the page's port that QuickDraw drew into, in its pixels.
struct DrawnBox {
    // Right and bottom are exclusive, so the width is right - left.
    int left, top, right, bottom;
};

// The parts of the port drawn into (pixels that are not transparent): the runs of rows that
// hold any, each cut to the runs of its columns that hold any, so that marks at the corners of
// a page come out as small boxes rather than one spanning the page.
std::vector<DrawnBox> DrawnBoxes(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    auto drawn = [&](int x, int y) {
        // ARGB32 pixels are 32-bit values in the machine's byte order with alpha in the top 8
        // bits. The stride counts bytes, so the row is found before the cast to pixels.
        return (reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x] >> 24) != 0;
    };
    std::vector<bool> rows(size_t(height), false);
    // Each row is scanned only up to its first drawn pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width && !rows[size_t(y)]; ++x)
            rows[size_t(y)] = drawn(x, y);
    std::vector<DrawnBox> boxes;
    for (int top = 0; top < height;) {
        if (!rows[size_t(top)]) {
            ++top;
            continue;
        }
        int bottom = top;
        while (bottom < height && rows[size_t(bottom)])
            ++bottom;
        // Columns are gathered anew for each run of rows. Marks in rows 5 to 9, at columns 2 to 3
        // and 40 to 44, give the boxes {2, 5, 4, 10} and {40, 5, 45, 10}.
        std::vector<bool> columns(size_t(width), false);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x)
                if (!columns[size_t(x)] && drawn(x, y)) columns[size_t(x)] = true;
        for (int left = 0; left < width;) {
            if (!columns[size_t(left)]) {
                ++left;
                continue;
            }
            int right = left;
            while (right < width && columns[size_t(right)])
                ++right;
            boxes.push_back({left, top, right, bottom});
            left = right;
        }
        top = bottom;
    }
    return boxes;
}

// Lays what QuickDraw drew on the page's port over the page, each drawn part as a picture of
// its own size; the rest of the page keeps what was drawn on it directly.
void LayPortOverPage(PMJob& job) {
    // The context must still have the scale and shift set by PMSessionBeginPage, since the boxes
    // are placed in dots.
    cairo_t* cr = job.cr.get();
    for (const DrawnBox& box : DrawnBoxes(job.portSurface.get())) {
        const int w = box.right - box.left, h = box.bottom - box.top;
        CairoSurface part(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        CairoContext copy(cairo_create(part.get()));
        // SOURCE copies the pixels with their alpha as they are instead of blending them.
        cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(copy.get(), job.portSurface.get(), -box.left, -box.top);
        cairo_paint(copy.get());
        copy.reset();
        cairo_surface_flush(part.get());
        // Box positions count from the image's corner, page coordinates from the paper's. With
        // paper.left at -18, a box at 100 is painted at 82.
        cairo_set_source_surface(cr, part.get(), job.paper.left + box.left,
                                 job.paper.top + box.top);
        cairo_paint(cr);
    }
}

// The port draws into portSurface, so it goes first. A second call does nothing, which lets
// FinishJob call this whether or not a page is open.
void DisposePagePort(PMJob& job) {
    if (job.port) QDDisposePort(job.port);
    job.port = nullptr;
    job.portSurface.reset();
}

// Runs from the main loop while FinishJob waits; its data is the local variable there, so that
// loop must not end before this has written to it.
void JobSent(GtkPrintJob*, gpointer data, const GError* error) {
    *static_cast<int*>(data) = error ? -1 : 1;
}

// Closes the job's surface and hands a printer job to GTK; a PDF is removed when the job failed.
OSStatus FinishJob(OpaquePMPrintSession& session) {
    PMJob& job = *session.job;
    DisposePagePort(job);
    job.cr.reset();
    OSStatus result = kPMNoError;
    if (job.gtkJob) {
        if (session.error == kPMNoError) {
            int sent = 0;
            // The job sends what its surface has written to the spool: the surface is finished
            // first, or the document's last pages and its trailer never reach the printer.
            cairo_surface_finish(job.surface.get());
            // The program's windows and repeaters go on while the job is handed over.
            StNestedLoopTicker ticker;
            gtk_print_job_send(job.gtkJob, JobSent, &sent, nullptr);
            // Other events are handled during this wait. session.job is still set, so a document
            // begun on this session meanwhile is refused.
            while (sent == 0)
                g_main_context_iteration(nullptr, TRUE);
            if (sent < 0) result = session.error = kPMGeneralError;
        }
        job.surface.reset();
        g_object_unref(job.gtkJob);
    } else {
        // Finishing writes the rest of the PDF, so a write failure may first show in the status
        // after it.
        cairo_surface_finish(job.surface.get());
        if (cairo_surface_status(job.surface.get()) != CAIRO_STATUS_SUCCESS) {
            result = ioErr;
            if (session.error == kPMNoError) session.error = ioErr;
        }
        job.surface.reset();
        if (session.error != kPMNoError) std::remove(job.pdfPath.c_str());
    }
    // The count has to be copied before the next line destroys the job that holds it.
    session.lastJobPages = job.pages;
    session.job.reset();
    return result;
}

} // namespace

namespace PMRecords {

void AbandonJob(OpaquePMPrintSession& session) {
    if (!session.job) return;
    // An error must be set before FinishJob, or the unfinished job would be sent or its file kept.
    // An earlier error is not overwritten.
    if (session.error == kPMNoError) session.error = kPMCancel;
    FinishJob(session);
}

} // namespace PMRecords

OSStatus PMSessionBeginDocument(PMPrintSession session, PMPrintSettings settings,
                                PMPageFormat format) {
    if (!PMRecords::AsSession(session) || !PMRecords::AsSettings(settings) ||
        !PMRecords::AsPageFormat(format))
        return kPMInvalidParameter;
    if (session->job) return kPMOutOfScope;
    // The error is not cleared here: after a failed job the session refuses new documents for as
    // long as it is set.
    if (session->error != kPMNoError) return session->error;
    auto job = std::make_unique<PMJob>();
    OSStatus err = settings->destination == kPMDestinationFile
                       ? OpenPdf(*job, settings->pdfPath, SheetOf(format))
                       : OpenGtkJob(*job, *session, *settings, *format);
    if (err != kPMNoError) {
        session->error = err;
        return err;
    }
    job->destination = settings->destination;
    job->cr.reset(cairo_create(job->surface.get()));
    // The session takes the job only when it is fully open, so a failed start leaves none behind.
    session->job = std::move(job);
    return kPMNoError;
}

OSStatus PMSessionBeginPage(PMPrintSession session, PMPageFormat format, const PMRect*) {
    if (!PMRecords::AsSession(session) || !PMRecords::AsPageFormat(format))
        return kPMInvalidParameter;
    if (!session->job || session->job->inPage) return kPMOutOfScope;
    if (session->error != kPMNoError) return session->error;
    PMJob& job = *session->job;
    PMRect paper{};
    PMGetAdjustedPaperRect(format, &paper);
    // Edges are rounded outwards so that the port covers the whole paper: -18.4 to 593.6 becomes
    // -19 to 594, 613 dots wide.
    const Rect bounds{SInt16(std::floor(paper.top)), SInt16(std::floor(paper.left)),
                      SInt16(std::ceil(paper.bottom)), SInt16(std::ceil(paper.right))};
    const double width = std::ceil(paper.right) - std::floor(paper.left);
    const double height = std::ceil(paper.bottom) - std::floor(paper.top);
    if (width > kMaxPortSide || height > kMaxPortSide || width * height * 4 > kMaxPortBytes) {
        session->error = memFullErr;
        return memFullErr;
    }
    if (job.destination == kPMDestinationFile) {
        const SheetPoints sheet = SheetOf(format);
        // Cairo wants the size before anything is drawn on the page, and this lets pages of one
        // PDF differ in size.
        cairo_pdf_surface_set_size(job.surface.get(), sheet.width, sheet.height);
    }
    job.portSurface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
    job.port = QDCreatePortForSurface(job.portSurface.get(), &bounds);
    if (!job.port) {
        job.portSurface.reset();
        session->error = memFullErr;
        return memFullErr;
    }
    // Quartz drawing on the port goes onto the page itself, as paths and pictures.
    cairo_matrix_t dotsToPoints;
    cairo_matrix_init_scale(&dotsToPoints, 72 / format->resolution.hRes,
                            72 / format->resolution.vRes);
    QDSetCGContextTarget(job.port, job.surface.get(), &dotsToPoints);
    job.paper = {double(bounds.top), double(bounds.left), double(bounds.bottom),
                 double(bounds.right)};
    cairo_t* cr = job.cr.get();
    cairo_save(cr);
    cairo_scale(cr, 72 / format->resolution.hRes, 72 / format->resolution.vRes);
    // Coordinates on the page are now dots that match the port's: its top left corner falls on the
    // sheet's, and at 300 dots per inch one dot is 0.24 points.
    cairo_translate(cr, -job.paper.left, -job.paper.top);
    job.inPage = true;
    return kPMNoError;
}

// Both answers are borrowed: the port is gone after PMSessionEndPage, the Cairo context after the
// job ends. A refused kind leaves the result null.
OSStatus PMSessionGetGraphicsContext(PMPrintSession session, PMGraphicsContext kind,
                                     void** context) {
    if (!PMRecords::AsSession(session) || !context) return kPMInvalidParameter;
    *context = nullptr;
    if (!session->job || !session->job->inPage) return kPMOutOfScope;
    if (kind == kPMGraphicsContextQuickDraw)
        *context = session->job->port;
    else if (kind == kPMGraphicsContextCairo)
        *context = session->job->cr.get();
    else
        return kPMInvalidParameter;
    return kPMNoError;
}

OSStatus PMSessionEndPage(PMPrintSession session) {
    if (!PMRecords::AsSession(session)) return kPMInvalidParameter;
    if (!session->job || !session->job->inPage) return kPMOutOfScope;
    PMJob& job = *session->job;
    cairo_t* cr = job.cr.get();
    // Pixels may have been written without Cairo knowing, so it is told to drop what it remembers
    // of the image.
    cairo_surface_mark_dirty(job.portSurface.get());
    // This must come before cairo_restore, which takes away the page's transform, and before
    // cairo_show_page, which closes the page.
    LayPortOverPage(job);
    cairo_restore(cr);
    cairo_show_page(cr);
    DisposePagePort(job);
    job.inPage = false;
    ++job.pages;
    // A Cairo context keeps its first error, so one check here covers all drawing on the page. An
    // error the session already has is kept.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS && session->error == kPMNoError)
        session->error = memFullErr;
    return session->error;
}

OSStatus PMSessionEndDocument(PMPrintSession session) {
    if (!PMRecords::AsSession(session)) return kPMInvalidParameter;
    if (!session->job) return kPMOutOfScope;
    // A page left open is finished and counted; its result can be ignored because a failure is
    // also in session->error.
    if (session->job->inPage) PMSessionEndPage(session);
    return FinishJob(*session);
}

// A failed or abandoned job leaves its count too, as FinishJob stores it in each case.
OSStatus PMSessionGetPageCount(PMPrintSession session, UInt32* pages) {
    if (!PMRecords::AsSession(session) || !pages) return kPMInvalidParameter;
    *pages = session->job ? session->job->pages : session->lastJobPages;
    return kPMNoError;
}

OSStatus PMSessionPostScriptBegin(PMPrintSession session) {
    return PMRecords::AsSession(session) ? kPMNotImplemented : kPMInvalidParameter;
}

OSStatus PMSessionPostScriptHandle(PMPrintSession session, Handle) {
    return PMRecords::AsSession(session) ? kPMNotImplemented : kPMInvalidParameter;
}

OSStatus PMSessionPostScriptEnd(PMPrintSession session) {
    return PMRecords::AsSession(session) ? kPMNotImplemented : kPMInvalidParameter;
}
