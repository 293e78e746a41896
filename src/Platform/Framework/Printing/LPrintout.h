#pragma once
// A printout: a view without a window at the top of a pane tree that a print job prints. Its
// frame and image are the whole sheet, in dots of the page format's resolution, with the
// paper's top left corner at (0, 0), which is where printing panes measure from (the imageable
// area lies inside, where the page rectangle says); panes inside it (a placeholder that lends
// its place to the pane to print) draw into the port of the page being printed.
//
// The job runs the page loop: the sheets the tree takes (CountPanels) are numbered across first,
// then down; each page of the print settings' range is printed as often as the settings' copies
// ask, one whole run of the range after the other. A page whose sheet no pane has is skipped.
//
// The print specification is the caller's and must outlive the printout; a printout given none
// uses a default one of its own. From a layout (class 'prnt'): the pane and view records.

#include "Platform/Framework/Panes/LView.h"

#include <memory>

class LPrintSpec;

class LPrintout : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("prnt");

    LPrintout();
    explicit LPrintout(LPrintSpec& spec);
    explicit LPrintout(LStream* stream);
    ~LPrintout() override;

    // The printout of the layout, made with no commander; the layout's first object must be a
    // printout. A missing layout throws the Resource Manager's error.
    static LPrintout* CreatePrintout(ResIDT layoutID);

    // Gives the printout the specification and fits the frame to its sheet.
    void SetPrintSpec(LPrintSpec& spec);
    LPrintSpec& GetPrintSpec();

    // Prints the pages of the print settings' range, in a print session of the specification
    // (opened for the job when it has none). Failures are thrown as LException with their code;
    // a job that fails leaves nothing printed (its PDF file is removed). A range that takes no
    // page of the printout prints nothing.
    virtual void DoPrintJob();
    // Prints the copies of the pages from first to last (their page numbers) and throws the
    // session's error, if any, when they are done; a job the user cancelled is no failure.
    virtual void PrintPanelRange(const PanelSpec& first, const PanelSpec& last, UInt16 copies);
    // The page loop inside an open job; it stops at the session's first error. A pane's
    // exception ends the job with its code (the session's error) and goes on to the caller.
    virtual void PrintCopiesOfPages(const PanelSpec& first, const PanelSpec& last, UInt16 copies);
    // Makes the port of the page being printed current; false when there is none.
    virtual Boolean EstablishPort();

    // The sheet of a page number (sheets numbered across first, then down).
    void PageToPanel(UInt32 page, PanelSpec& outPanel);

    // The page's port while a page prints; otherwise that of the view the printout is in.
    GrafPtr GetMacPort() const override;
    WindowRef GetMacWindow() const override { return nullptr; }

protected:
    // Fits the frame and image to the specification's sheet.
    void FitToPaper();
    // Prints one page in the open job.
    virtual void PrintPage(const PanelSpec& panel);

    LPrintSpec* mPrintSpec = nullptr;
    GrafPtr mPrintPort = nullptr;

private:
    std::unique_ptr<LPrintSpec> mOwnSpec;
};
