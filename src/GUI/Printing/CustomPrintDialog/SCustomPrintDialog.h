#pragma once
// The program's side of the print dialog: the questions asked before a project prints.

class SPrintingPane;
class SQuilloryDoc;

class SCustomPrintDialog {
public:
    static constexpr short DLOG_MultiplePages = 10283;
    // The multiple-pages question's items: print as it is, cancel, fit to the page, and the
    // check box that stops the question.
    static constexpr short kPrintAsIs = 1;
    static constexpr short kCancelPrint = 2;
    static constexpr short kFitToPage = 3;
    static constexpr short kNeverAskAgain = 5;

    // Whether to print a project that the pane spreads over several sheets: asked (dialog
    // 10283) only when the print registry still warns about it, the project type asks for the
    // warning and the first panel does not print through the alternate path (flag 0x0001),
    // and the pane counts more than one sheet. Fitting to the page sets the first panel's flag
    // 0x0004; the check box sets the registry's never-warn answer at once. False: do not
    // print. The project is the one the pane prints, the document's.
    static bool HappyAboutMultiplePages(SQuilloryDoc* doc, SPrintingPane* pane);
};
