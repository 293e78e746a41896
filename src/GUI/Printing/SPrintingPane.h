#pragma once
// The printing pane: the view a printout holds in its placeholder, which turns one project into
// printed sheets. It knows the job's geometry (the panel's size in printer pixels, how many
// sheets it takes) and records the failures of a job so that the document can report them.
// The print layout engines derive from it, draw its sheets (DrawSelf) and override its
// operations.
//
// The class-wide conversion of layout lengths and the failure recorded last are built here,
// where the exporters reach them; the pane's own operations (its geometry, which reads the
// project, and the recording of failures) with its vtable in GUI/Printing/PrintingPane, below
// the document, whose print loop uses the pane; the construction, which reads the document and
// its canvas pane, in GUI/Printing/PaneConstruction.

#include "GUI/Printing/STypeRect.h"

#include "Toolbox/Includes/HORef.h"

#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/UtilityClasses/LGWorld.h"

class SPrintSpec;
class SQuilloryDoc;
class SQuilloryModel;
class SQuilloryPane;

class SPrintingPane : public LView {
public:
    // Takes the document's overlap and the canvas pane's project and document rectangle; the
    // specification's vertical resolution gives the scale (a Printing Manager failure there is
    // thrown). reportIntoSession: recorded failures also end the job (printing, not preview).
    // Without a canvas pane the pane prints no project; without a document, no overlap.
    SPrintingPane(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                  unsigned char reportIntoSession);
    ~SPrintingPane() override;

    // The engine draws the sheet being printed.
    void DrawSelf() override = 0;

    // value × resolution ÷ (units × 256), unrounded: LayoutToPixels(v, 1, 72) is 1/256 inch as
    // points.
    static double LayoutToPixels(UInt16 value, UInt16 units, UInt16 resolution);
    // The largest size of the shape's proportions that fits the bounds.
    static void CalcMaxRect(SInt32& width, SInt32& height, const STypeRect& bounds,
                            const STypeRect& shape);

    // The sheets the project takes across and down: one face a sheet for a multi-page
    // project, one sheet for a panel fitted to the page (flag 0x0004), else the panel's
    // layout rectangle over the printable area with the overlap. The engines override it.
    void CountPanels(UInt32& across, UInt32& down) override;
    // Whether the project has the sheet (always, for a multi-page project, which prints a face
    // a sheet); each further sheet lies a printable width (height) less the overlap further
    // into the panel, which the page offsets say.
    Boolean ScrollToPanel(const PanelSpec& panel) override;
    // The paper is taller than wide.
    virtual bool RawPortraitPage();
    // Stores the code as the last failure of any printing pane; a failure (not 0) also becomes
    // the print session's error when the pane reports into it and the session has none yet.
    virtual void RecordException(long code);

    // The code of the last failure recorded (0 when none).
    static long CheckException();
    // Shows the recorded failure with the desktop deactivated: stop alert 10278 for running out
    // of memory (-108, -151), else stop alert 10279 with the code in ^0.
    void ReportException();

    SPrintSpec* GetPrintSpec() const { return mPrintSpec; }
    SQuilloryDoc* GetDocument() const { return mDoc; }
    SQuilloryModel* GetModel() const { return mModel; }
    SQuilloryPane* GetCanvas() const { return mCanvas; }
    GrafPtr GetPrintPort() const { return mPort; }
    const STypeRect& GetDocRect() const { return mDocRect; }
    UInt8 Rotated() const { return mRotated; }
    float Scale() const { return mScale; }
    float OverlapPixels() const { return mOverlap; }
    bool ReportsIntoSession() const { return mReportIntoSession; }
    SInt32 PageOffsetH() const { return mPageOffsetH; }
    SInt32 PageOffsetV() const { return mPageOffsetV; }

    // The panel's layout rectangle in printer pixels: its layout size with twice the project
    // type's margin, turned when the printout is; the left and top are kept.
    void GetLayoutRect(STypeRect& rect);
    // The printable area of the sheet, where the panel is placed: the page rectangle.
    void GetFullPrintingRect(STypeRect& rect);

    static long sExceptionCode;

protected:
    // A length in layout units as printer pixels, truncated toward zero.
    SInt32 LayoutToPrinterPixels(UInt16 length) const;

    SPrintSpec* mPrintSpec;
    SInt16 mResFile;
    SQuilloryDoc* mDoc;
    SQuilloryModel* mModel = nullptr;
    STypeRect mDocRect{};
    SQuilloryPane* mCanvas;
    GrafPtr mPort;
    UInt8 mRotated = 0;
    float mScale = 1;
    float mOverlap = 0;
    SInt32 mPageOffsetH = 0;
    SInt32 mPageOffsetV = 0;
    SInt32 mBackgroundSiteCount = 0;
    HORef<LGWorld> mBackgroundBitmap = nullptr;
    bool mReportIntoSession;
};
