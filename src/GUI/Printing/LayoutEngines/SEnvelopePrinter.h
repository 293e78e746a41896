#pragma once
// An envelope: face 0 at the paper's top left with custom margins, else by the margins mode,
// clipped with a border of the project type's margin round it.

#include "GUI/Printing/LayoutEngines/SSignPrinter.h"

class SEnvelopePrinter : public SSignPrinter {
public:
    SEnvelopePrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                     unsigned char reportIntoSession);
    ~SEnvelopePrinter() override;

    void DrawSelf() override;
    void GetClipRect(MRect& clip, HORef<SPanel> panel) override;
    // By face 0's flags; an envelope never takes the zero margins of a panel that fits.
    void ApplyMargins(STypeRect& rect, const STypeRect& paper) override;
    void CustomMargins(STypeRect& rect, const STypeRect& paper) override;
    // The rectangle at the paper's top left, cut to the paper, with no margin.
    virtual void EnvelopeMargins(STypeRect& rect, const STypeRect& paper);
};
