/*
 * Runs a print job over the pane tree: DoPrintJob opens the session and document, turns the page
 * range into panels, and passes them through PrintPanelRange and PrintCopiesOfPages to PrintPage.
 * The print session's error is the shared signal: a failing page records its error there, and the
 * loop looks at it before each page. mPrintPort is set only while a page is being drawn and
 * redirects GetMacPort to that page. The specification is reached through GetPrintSpec, since
 * mPrintSpec may still be null.
 */
#include "Platform/Framework/Printing/LPrintout.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/PaneLayout.h"
#include "Platform/Framework/Printing/LPrintSpec.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Printing/PMPageLoop.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

void ThrowIfPMError(OSStatus err) {
    if (err != kPMNoError) LException::Throw(err);
}

// Ends the job with the error unless it has one already, so that nothing of it is printed.
void FailSession(PMPrintSession session, OSStatus error) {
    // The first error wins, so a later failure does not hide its cause. A failure reported with
    // kPMNoError becomes kPMGeneralError, as the page loop would otherwise carry on.
    if (session != nullptr && PMSessionError(session) == kPMNoError)
        PMSessionSetError(session, error != kPMNoError ? error : kPMGeneralError);
}

// Sets the session's error from the exception being handled.
void FailSessionFromCurrentException(PMPrintSession session) {
    try {
        // Rethrowing lets the handlers below sort the exception by type. This works only while a
        // catch block is running; with no exception in hand, a bare throw terminates the program.
        throw;
    } catch (const LException& e) {
        FailSession(session, e.GetErrorCode());
    } catch (...) {
        FailSession(session, kPMGeneralError);
    }
}

// Keeps the default commander at none while a printout's layout is read.
class NoDefaultCommander {
public:
    NoDefaultCommander() : mSaved(LCommander::GetDefaultCommander()) {
        LCommander::SetDefaultCommander(nullptr);
    }
    ~NoDefaultCommander() { LCommander::SetDefaultCommander(mSaved); }
    NoDefaultCommander(const NoDefaultCommander&) = delete;
    NoDefaultCommander& operator=(const NoDefaultCommander&) = delete;

private:
    LCommander* mSaved;
};

} // namespace

LPrintout::LPrintout() = default;

LPrintout::LPrintout(LPrintSpec& spec) {
    SetPrintSpec(spec);
}

LPrintout::LPrintout(LStream* stream) : LView(stream) {}

LPrintout::~LPrintout() = default;

LPrintout* LPrintout::CreatePrintout(ResIDT layoutID) {
    NoDefaultCommander noCommander;
    std::vector<UInt8> bytes = PaneLayout::ResourceBytes(FourCC("PPob"), layoutID);
    LAttachable* top = PaneLayout::ReadTop(
        bytes.data(), SInt32(bytes.size()), nullptr,
        [](LAttachable* t) { return dynamic_cast<LPrintout*>(t) != nullptr; }, "printout");
    return dynamic_cast<LPrintout*>(top);
}

void LPrintout::SetPrintSpec(LPrintSpec& spec) {
    mPrintSpec = &spec;
    FitToPaper();
}

LPrintSpec& LPrintout::GetPrintSpec() {
    // The default specification is made on first use, so a printout that is given one before then
    // never creates its own.
    if (mPrintSpec == nullptr) {
        mOwnSpec = std::make_unique<LPrintSpec>();
        mPrintSpec = mOwnSpec.get();
    }
    return *mPrintSpec;
}

GrafPtr LPrintout::GetMacPort() const {
    return mPrintPort != nullptr ? mPrintPort : LView::GetMacPort();
}

void LPrintout::FitToPaper() {
    PMRect paper{};
    ThrowIfPMError(PMGetAdjustedPaperRect(GetPrintSpec().GetPageFormat(), &paper));
    // Fractions are dropped: edges at -18.5 and 593.7 are 612.2 apart and give 612. The negated
    // test below also refuses a NaN, which fails every comparison.
    const double width = std::trunc(paper.right - paper.left);
    const double height = std::trunc(paper.bottom - paper.top);
    // Frames are 16-bit; a sheet beyond that could not be given a port either.
    if (!(width >= 0 && height >= 0 && width <= 32767 && height <= 32767))
        LException::Throw(memFullErr, "the sheet is too large to print");
    // Only a printout at the top of its tree is moved to (0, 0); inside another view it keeps its
    // place.
    if (mSuperView == nullptr) MoveBy(-mFrameLocation.h, -mFrameLocation.v, false);
    ResizeFrameTo(SInt16(width), SInt16(height), false);
    ResizeImageTo(SInt32(width), SInt32(height), false);
}

void LPrintout::PageToPanel(UInt32 page, PanelSpec& outPanel) {
    UInt32 across = 1, down = 1;
    CountPanels(across, down);
    across = std::max<UInt32>(across, 1);
    // Page numbers start at 1, and 0 is taken as the first sheet. With 3 sheets across, page 5 has
    // index 4, so it is second across (4 % 3 + 1) and second down (4 / 3 + 1).
    const UInt32 index = page > 0 ? page - 1 : 0;
    outPanel.horizIndex = index % across + 1;
    outPanel.vertIndex = index / across + 1;
    outPanel.pageNumber = page;
}

void LPrintout::DoPrintJob() {
    LPrintSpec& spec = GetPrintSpec();
    StPrintSession inSession(spec);
    // The page format can have changed since the specification was set, so the sheet is fitted
    // again before the panels are counted.
    FitToPaper();
    PMPrintSettings settings = spec.GetPrintSettings();
    UInt32 first = 1, last = kPMPrintAllPages, copies = 1;
    ThrowIfPMError(PMGetFirstPage(settings, &first));
    ThrowIfPMError(PMGetLastPage(settings, &last));
    ThrowIfPMError(PMGetCopies(settings, &copies));

    UInt32 across = 1, down = 1;
    CountPanels(across, down);
    // Multiplied in 64 bits: 65536 by 65536 sheets would wrap to 0 in 32. The result is then
    // capped at the largest page number a UInt32 holds.
    const UInt64 pages = std::min<UInt64>(UInt64(across) * down, UInt32(-1));
    first = std::max<UInt32>(first, 1);
    // With 6 sheets, a range of 2 to 10 prints 2 to 6. A range of 8 to 10 becomes 8 to 6 and
    // returns before a document is begun.
    last = UInt32(std::min<UInt64>(last, pages));
    if (first > last) return;

    PMPrintSession session = spec.GetPrintSession();
    ThrowIfPMError(PMSessionBeginDocument(session, settings, spec.GetPageFormat()));
    try {
        PanelSpec firstPanel, lastPanel;
        PageToPanel(first, firstPanel);
        PageToPanel(last, lastPanel);
        // Copies are brought into the range of UInt16 before the cast: 0 prints one copy, and
        // 70000 prints 65535 where a bare cast would give 4464.
        PrintPanelRange(firstPanel, lastPanel,
                        UInt16(std::clamp<UInt32>(copies, 1, std::numeric_limits<UInt16>::max())));
    } catch (...) {
        // The error has to be in the session before the document is ended, because ending it is
        // what finishes the job.
        FailSessionFromCurrentException(session);
        PMSessionEndDocument(session);
        throw;
    }
    // A failure the range left in the session was the range's to report; one that comes only
    // with finishing the job (the file cannot be written) is thrown here.
    const OSStatus before = PMSessionError(session);
    const OSStatus finished = PMSessionEndDocument(session);
    if (before == kPMNoError && finished != kPMNoError) LException::Throw(finished);
}

void LPrintout::PrintPanelRange(const PanelSpec& first, const PanelSpec& last, UInt16 copies) {
    PrintCopiesOfPages(first, last, copies);
    // The page loop returns quietly when the session has an error, so the error is picked up here.
    const OSStatus err = GetPrintSpec().GetError();
    if (err != kPMNoError && err != kPMCancel) LException::Throw(err);
}

void LPrintout::PrintCopiesOfPages(const PanelSpec& first, const PanelSpec& last, UInt16 copies) {
    LPrintSpec& spec = GetPrintSpec();
    if (spec.GetPrintSession() == nullptr) LException::Throw(kPMOutOfScope);
    for (UInt16 copy = 0; copy < copies; ++copy)
        for (UInt32 page = first.pageNumber; page <= last.pageNumber; ++page) {
            // Looked at before each page, so an error on one page stops the rest of this copy and
            // the copies after it.
            if (spec.GetError() != kPMNoError) return;
            PanelSpec panel;
            PageToPanel(page, panel);
            if (ScrollToPanel(panel)) PrintPage(panel);
            // At the largest UInt32 the increment would wrap to 0 and the loop condition would
            // hold again, without end.
            if (page == std::numeric_limits<UInt32>::max()) break;
        }
}

Boolean LPrintout::EstablishPort() {
    PMPrintSession session = GetPrintSpec().GetPrintSession();
    void* port = nullptr;
    if (session == nullptr ||
        PMSessionGetGraphicsContext(session, kPMGraphicsContextQuickDraw, &port) != kPMNoError ||
        port == nullptr)
        return false;
    // From here until the page ends GetMacPort answers with this port, so it must be cleared
    // before the port goes.
    mPrintPort = static_cast<GrafPtr>(port);
    SetPort(mPrintPort);
    return true;
}

void LPrintout::PrintPage(const PanelSpec& panel) {
    LPrintSpec& spec = GetPrintSpec();
    PMPrintSession session = spec.GetPrintSession();
    if (OSStatus err = PMSessionBeginPage(session, spec.GetPageFormat(), nullptr);
        err != kPMNoError) {
        // Left in the session rather than thrown; the loop stops at it before the next page. No
        // page was begun, so there is none to end.
        FailSession(session, err);
        return;
    }
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // The page's port goes when the page ends: nothing may keep it current or in focus.
    auto endPage = [&] {
        LView::OutOfFocus(nullptr);
        SetPort(saved);
        mPrintPort = nullptr;
        PMSessionEndPage(session);
    };
    try {
        // A page without a port counts as a failure of the job; otherwise it would come out blank
        // with no error.
        if (EstablishPort())
            SuperPrintPanel(panel, nullptr);
        else
            FailSession(session, kPMGeneralError);
    } catch (...) {
        FailSessionFromCurrentException(session);
        endPage();
        throw;
    }
    endPage();
}
