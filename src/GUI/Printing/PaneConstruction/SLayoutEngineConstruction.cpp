// The print layout engines' construction: each builds the printing pane and then decides the
// printout's rotation again by its own rules; the label printer takes the document's merge
// records. And the maker the project types build their engines with.

#include "GUI/Printing/LayoutEngines/PrintingEngines.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Printing/LayoutEngines/SEnvelopePrinter.h"
#include "GUI/Printing/LayoutEngines/SHalfFoldPrinter.h"
#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"
#include "GUI/Printing/LayoutEngines/SQuadFoldPrinter.h"
#include "GUI/Sites/SModelType.h"

#include <memory>

namespace {

// The document's merge records, read when the sheets are drawn. All records chosen print the
// whole file, as the document's own merge loop does, whatever range the document holds: a
// project given its data file and printed without the range asked holds the range 1 to 0.
class DocumentMergeRecords : public LabelMergeRecords {
public:
    explicit DocumentMergeRecords(SQuilloryDoc& doc) : mDoc(doc) {}
    bool HasData() const override { return mDoc.HasMergeData(); }
    SInt32 First() const override { return mDoc.GetMergeAll() ? 1 : mDoc.GetFirstMergeRecord(); }
    SInt32 Last() const override {
        return mDoc.GetMergeAll() ? mDoc.CountRecords() : mDoc.GetLastMergeRecord();
    }
    void SetCurrent(SInt32 record) override { mDoc.SetCurrentRecord(record); }

private:
    SQuilloryDoc& mDoc;
};

SPrintingPane* MakeEngine(SModelType::PrintingEngine engine, SQuilloryDoc* doc, SQuilloryPane* pane,
                          SPrintSpec* spec, GrafPtr port, bool printing, unsigned startFace) {
    const unsigned char report = printing ? 1 : 0;
    switch (engine) {
    case SModelType::PrintingEngine::sign:
        return new SSignPrinter(doc, pane, spec, port, report);
    case SModelType::PrintingEngine::envelope:
        return new SEnvelopePrinter(doc, pane, spec, port, report);
    case SModelType::PrintingEngine::labels:
        return new SLabelPrinter(doc, pane, spec, port, report);
    case SModelType::PrintingEngine::halfFold:
        return new SHalfFoldPrinter(doc, pane, spec, port, report, startFace);
    case SModelType::PrintingEngine::quadFold:
        return new SQuadFoldPrinter(doc, pane, spec, port, report);
    }
    return nullptr;
}

} // namespace

void InstallPrintingEngines() {
    SModelType::InstallPrintingEngines(&MakeEngine);
}

SPostcardPrinter::SPostcardPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                                   GrafPtr port, unsigned char reportIntoSession)
    : SPrintingPane(doc, canvas, spec, port, reportIntoSession) {
    DecideSpreadRotation();
}

SHalfFoldPrinter::SHalfFoldPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                                   GrafPtr port, unsigned char reportIntoSession,
                                   unsigned int startFace)
    : SPostcardPrinter(doc, canvas, spec, port, reportIntoSession), mStartFace(startFace) {}

SQuadFoldPrinter::SQuadFoldPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                                   GrafPtr port, unsigned char reportIntoSession)
    : SPrintingPane(doc, canvas, spec, port, reportIntoSession) {
    DecideQuadRotation();
}

SSignPrinter::SSignPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                           unsigned char reportIntoSession)
    : SPrintingPane(doc, canvas, spec, port, reportIntoSession) {}

SEnvelopePrinter::SEnvelopePrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                                   GrafPtr port, unsigned char reportIntoSession)
    : SSignPrinter(doc, canvas, spec, port, reportIntoSession) {}

STiledPrinter::STiledPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                             GrafPtr port, unsigned char reportIntoSession)
    : SPrintingPane(doc, canvas, spec, port, reportIntoSession) {
    DecideTileRotation();
}

SLabelPrinter::SLabelPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                             GrafPtr port, unsigned char reportIntoSession)
    : STiledPrinter(doc, canvas, spec, port, reportIntoSession) {
    if (doc != nullptr) mMerge = std::make_unique<DocumentMergeRecords>(*doc);
    TakeLabelSheet();
}
