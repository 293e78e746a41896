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
#include "Toolbox/MRect.h"

#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/UtilityClasses/LGWorld.h"

class SPanel;
class SPrintSpec;
class SQuilloryDoc;
class SQuilloryModel;
class SQuilloryPane;

class SPrintingPane : public LView {
public:
    // Takes the document's overlap, margins and multiple setting and the canvas pane's project
    // and document rectangle; the specification's vertical resolution gives the scale (a
    // Printing Manager failure there is thrown). reportIntoSession: recorded failures also end
    // the job (printing, not preview). Without a canvas pane the pane prints no project;
    // without a document, no overlap and no custom margins. The printout is turned when that
    // suits the panel, by the rules of this class whatever an engine overrides.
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
    // layout rectangle over the printable area with the overlap. A printable area without
    // width or height takes one sheet each way.
    void CountPanels(UInt32& across, UInt32& down) override;
    // Whether the project has the sheet (always, for a multi-page project, which prints a face
    // a sheet); each further sheet lies a printable width (height) less the overlap further
    // into the panel, which the page offsets say.
    Boolean ScrollToPanel(const PanelSpec& panel) override;
    // Prints the pane and its subpanes, as a view does, but leaves the port's clip to the
    // drawing; the pane's update region is the revealed frame within the region meanwhile.
    void SuperPrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH) override;
    // While the pane prints, the area it prints (local coordinates); else as a view's.
    RgnHandle GetLocalUpdateRgn() override;

    // Crop marks: eight 10-pixel lines, each starting one pixel outside a corner.
    virtual void DrawHashMarks(const STypeRect& rect);
    // A circle of radius 10 centred in the printable area; the printer's own test page is
    // sent first where the session takes PostScript.
    virtual void DrawTestPage();
    // Sheets for the rectangle over the printable area, without overlap; 1 when the area has
    // no width or height.
    virtual SInt32 CountPages(const STypeRect& rect);
    // The printable area (the paper) is taller than wide.
    virtual bool PortraitPage();
    virtual bool RawPortraitPage();
    // Chooses the first face to print; the folded cards' engines use it.
    virtual void SetStartFace(unsigned int face);
    // Stores the code as the last failure of any printing pane; a failure (not 0) also becomes
    // the print session's error when the pane reports into it and the session has none yet.
    virtual void RecordException(long code);
    // The printable area of the sheet by the margins mode, less room for crop marks when the
    // panel has them (flag 0x0040).
    virtual void GetFullPrintingRect(MRect& rect);
    // The panel at its printed size (fitted to the printable area with flag 0x0004), placed by
    // the margins mode; turned when the printout is turned once.
    virtual void GetBestRect(STypeRect& rect);
    // The panel's layout rectangle in printer pixels: its layout size with twice the project
    // type's margin, turned when the printout is; the left and top are kept. A panel fitted to
    // the page (flag 0x0004) takes the best rectangle.
    virtual void GetLayoutRect(STypeRect& rect);
    // Where the panel may draw on the sheet: its mapped layout within the printable area.
    virtual void GetClipRect(MRect& clip, HORef<SPanel> panel);
    // The paper rectangle.
    virtual void GetRawPageSize(MRect& rect);
    // The paper is at least as wide and as high as the layout rectangle.
    virtual bool WouldFitIdealPage();
    virtual SInt16 GetPrinterHRes();
    // The panel's layout is taller than wide; square.
    virtual bool PortraitLayout();
    virtual bool SquareLayout();

    // Places the rectangle on the sheet by the panel's margins mode (paper coordinates).
    virtual void ApplyMargins(STypeRect& rect, const STypeRect& paper);
    virtual void CustomMargins(STypeRect& rect, const STypeRect& paper);
    virtual void SymmetricalMargins(STypeRect& rect, const STypeRect& paper);
    virtual void MinimalMargins(STypeRect& rect, const STypeRect& paper);
    virtual void ZeroMargins(STypeRect& rect, const STypeRect& paper);
    virtual void EqualMargins(STypeRect& rect, const STypeRect& paper);
    // Turns the printout when the panel's rotation bits (or, automatically, the sheets it
    // saves or the orientations) ask for it.
    virtual void ApplyRotation(STypeRect& rect);
    // Carries out the rotation bits that fix the turn ("always" turns the printout, "never"
    // or both leave it); false when they leave the choice to the engine.
    bool ApplyFixedRotation(STypeRect& rect);
    // Swaps the rectangle's width and height and turns the printout once.
    virtual void RotatePrintout(STypeRect& rect);
    // Centres a fitted rectangle within the custom margins.
    virtual void FixupStretchedCustomDest(STypeRect& rect, const STypeRect& paper);
    // Draws the panel into the destination (paper coordinates) turned by the quarter turns
    // and the printout's own, on the current port; failures of the drawing are recorded.
    virtual void DrawPanel(HORef<SPanel> panel, const STypeRect& destination, UInt16 turns);
    virtual bool ScrollsToPanels();
    // Frames the printable area with a 3-pixel pen.
    virtual void DrawMarginBox();
    virtual SInt32 BackgroundSiteCount();
    // The leading sites up to the first text site that is not on all labels.
    virtual void CountBackgroundSites(HORef<SPanel> panel);
    virtual LGWorld* BackgroundBitmap();
    // Draws the background sites into the pane's background bitmap, or leaves none when that
    // fails.
    virtual void MakeBackgroundBitmap(HORef<SPanel> panel, const STypeRect& destination,
                                      UInt16 turns);

    // A 10-pixel grid over the rectangle.
    void DrawParanoidLines(const Rect& rect);

    // The margins modes' arithmetic over the specification's paper and page rectangles; the
    // custom margins are layout units of the layout scale.
    static void DoCustomMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec,
                                UInt16 layoutScale, UInt16 left, UInt16 top, UInt16 right,
                                UInt16 bottom);
    static void DoMinimalMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec);
    static void DoSymmetricalMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec);
    static void DoEqualMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec);
    // The printable area of a mode (0 symmetrical, 128 custom, 256 minimal, 512 equal; any
    // other: the page rectangle); the margins in the order top, left, bottom, right.
    static void CalculatePrintableArea(STypeRect& area, SPrintSpec* spec, UInt16 layoutScale,
                                       UInt16 mode, UInt16 top, UInt16 left, UInt16 bottom,
                                       UInt16 right);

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

    static long sExceptionCode;

protected:
    // Construction's last step: the layout rectangle and the rotation decided by this class's
    // own rules.
    void DecideRotation();
    // The full printing rectangle in 32 bits.
    STypeRect FullPrintingRect();
    // A length in layout units as printer pixels, truncated toward zero.
    SInt32 LayoutToPrinterPixels(UInt16 length) const;
    // The panel's printing flags, 0 without a project.
    UInt16 PanelFlags() const;
    // The document's custom margins when the project type uses them, else zeros: left, top,
    // right, bottom.
    void DocumentMargins(UInt16 margins[4]) const;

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
    // The document's custom margins (left, top, right, bottom, 1/256 inch) and multiple
    // setting, taken at construction: the pane lives for one job, which does not change them.
    UInt16 mDocMargins[4] = {0, 0, 0, 0};
    UInt16 mDocMultiple = 1;

private:
    // The area being printed (port coordinates) while SuperPrintPanel runs.
    RgnHandle mPrintRgn = nullptr;
};
