// Which print layout engine each project type makes, through the maker that the engines'
// layer installs.

#include "GUI/Sites/ModelTypes.h"

namespace {

// One maker serves all project types. Its null start value is a constant, set before any
// constructor runs at load, so an early install is not overwritten.
SModelType::PrintingEngineMaker sEngineMaker = nullptr;

} // namespace

void SModelType::InstallPrintingEngines(PrintingEngineMaker maker) {
    // A later call replaces the maker, and null takes the engines away again.
    sEngineMaker = maker;
}

SPrintingPane* SModelType::MakeEngine(PrintingEngine engine, SQuilloryDoc* doc, SQuilloryPane* pane,
                                      SPrintSpec* spec, GrafPtr port, bool printing,
                                      unsigned startFace) {
    // Without a maker the request yields null, so callers must be ready for no pane.
    if (sEngineMaker == nullptr) return nullptr;
    return sEngineMaker(engine, doc, pane, spec, port, printing, startFace);
}

// Signs and the kinds derived from them that choose no other: calendars, electronic greetings
// and scrapbooks.
SPrintingPane* SSignModelType::MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane,
                                                SPrintSpec* spec, GrafPtr port, bool printing,
                                                CardType, unsigned startFace) const {
    // The card type is dropped here, as signs have one layout whatever its value; the start face
    // goes through.
    return MakeEngine(PrintingEngine::sign, doc, pane, spec, port, printing, startFace);
}

// Shirts use the sign engine through their own override, so a change to the sign version above
// does not reach them.
SPrintingPane* SShirtModelType::MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane,
                                                 SPrintSpec* spec, GrafPtr port, bool printing,
                                                 CardType, unsigned startFace) const {
    return MakeEngine(PrintingEngine::sign, doc, pane, spec, port, printing, startFace);
}

SPrintingPane* SEnvelopeModelType::MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane,
                                                    SPrintSpec* spec, GrafPtr port, bool printing,
                                                    CardType, unsigned startFace) const {
    // The engine kind is what sets this apart from the sign version that envelopes would otherwise
    // inherit.
    return MakeEngine(PrintingEngine::envelope, doc, pane, spec, port, printing, startFace);
}

SPrintingPane* SLabelModelType::MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane,
                                                 SPrintSpec* spec, GrafPtr port, bool printing,
                                                 CardType, unsigned startFace) const {
    // Labels likewise ignore the card type.
    return MakeEngine(PrintingEngine::labels, doc, pane, spec, port, printing, startFace);
}

// Card types 4 and 5 fold once; the others twice.
SPrintingPane* SGreetingModelType::MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane,
                                                    SPrintSpec* spec, GrafPtr port, bool printing,
                                                    CardType cardType, unsigned startFace) const {
    // Card type 4 gives halfFold and 0 gives quadFold; a value above 5 also falls to quadFold.
    // Keep the split in step with the one at type 3 in GetLayoutScale and ValidAspectRatio.
    const PrintingEngine engine =
        cardType == 4 || cardType == 5 ? PrintingEngine::halfFold : PrintingEngine::quadFold;
    return MakeEngine(engine, doc, pane, spec, port, printing, startFace);
}
