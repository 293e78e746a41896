#pragma once
// The printout of a real print job (layout class 'prnt', so every printout a layout makes is
// one): the framework's printout, whose page range reports its failures to the user.
//
// A failure of the pages (a pane's recorded failure, the session's error) is shown with stop
// alert 2201 and its code, and the range ends normally: the failure has been shown, and it is
// the printing panes' recorded failure (SPrintingPane::CheckException) when no pane recorded
// one, so that the job does not count as printed. Running out
// of memory (-108, -151) is thrown on as LException while reduced colour is off, so that the
// caller can retry the job in reduced colour; in reduced colour it is shown with stop alert
// 2200. Beginning or finishing the job (DoPrintJob) fails outside the range, with nothing shown:
// the caller shows it with ShowPrintFailure.

#include "GUI/Printing/SPrintSpec.h"

#include "Platform/Framework/Printing/LPrintout.h"

class SPrintout : public LPrintout {
public:
    static constexpr ClassIDT class_ID = FourCC("prnt");
    // The layouts of a print job's and of a print preview's printout, each with the placeholder
    // kPlaceholderID that the printing pane is installed in.
    static constexpr ResIDT PPob_Printout = 2201;
    static constexpr ResIDT PPob_PreviewPrintout = 2202;
    static constexpr PaneIDT kPlaceholderID = FourCC("TBox");
    static constexpr SInt16 ALRT_PrintMemory = 2200;
    static constexpr SInt16 ALRT_PrintFailed = 2201;

    SPrintout();
    explicit SPrintout(SPrintSpec& spec);
    explicit SPrintout(LStream* stream);
    ~SPrintout() override;

    // The printout of layout id, made with no commander and given the specification; the
    // caller owns it. A missing layout throws the Resource Manager's error; a layout whose
    // first object is not a printout of the program's class throws err_BadLayout.
    static SPrintout* CreatePrintout(SInt16 layoutID, SPrintSpec& spec);
    void FinishCreateSelf() override;
    virtual void FinishCreateSelf(SPrintSpec& spec);

    // The pages in a print session of the specification (opened for the call when it has
    // none), with their failures shown as above.
    void PrintPanelRange(const PanelSpec& first, const PanelSpec& last, UInt16 copies) override;
    // The framework's page loop with the desktop deactivated; the current resource file is
    // kept across it.
    void PrintCopiesOfPages(const PanelSpec& first, const PanelSpec& last, UInt16 copies) override;

    // Stop alert 2201 with the code (as a signed 16-bit number) in ^0, the desktop
    // deactivated: a print job's failure.
    static void ShowPrintFailure(SInt32 code);
    // Whether the code is running out of memory, which a retry in reduced colour may mend.
    static bool IsMemoryFailure(SInt32 code) {
        return SInt16(code) == -108 || SInt16(code) == -151;
    }
};
