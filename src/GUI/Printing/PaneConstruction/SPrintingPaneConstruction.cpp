// The printing pane's construction, which reads the document's overlap, margins and multiple
// setting and the canvas pane's project and document rectangle.

#include "GUI/Printing/SPrintingPane.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Printing/SPrintSpec.h"

#include "Platform/Resources/MacResources.h"

// The document and the canvas may be null, which skips their settings, but the print spec is
// always read and must exist.
SPrintingPane::SPrintingPane(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                             GrafPtr port, unsigned char reportIntoSession)
    : mPrintSpec(spec), mResFile(CurResFile()), mDoc(doc), mCanvas(canvas), mPort(port),
      mReportIntoSession(reportIntoSession != 0) {
    // Starts with no failure on record; the preview dialog takes a non-zero record as a failed
    // drawing.
    RecordException(0);
    if (canvas != nullptr) {
        mModel = canvas->Model();
        const MRect& docRect = canvas->GetDocRect();
        mDocRect.left = docRect.left;
        mDocRect.top = docRect.top;
        mDocRect.right = docRect.right;
        mDocRect.bottom = docRect.bottom;
    }
    // Printer pixels per point: 300 dpi gives about 4.17, so an overlap of 18 points becomes 75
    // pixels.
    mScale = float(spec->VRes()) / 72.0f;
    const UInt16 overlap = doc != nullptr ? doc->Overlap() : 0;
    mOverlap = mScale * float(LayoutToPixels(overlap, 1, 72));
    if (doc != nullptr) {
        doc->Margins(mDocMargins[0], mDocMargins[1], mDocMargins[2], mDocMargins[3]);
        mDocMultiple = doc->Multiple();
    }
    // Comes last, once the rectangle, scale, overlap and margins are set; some engines decide
    // again in their own constructors.
    DecideRotation();
}
