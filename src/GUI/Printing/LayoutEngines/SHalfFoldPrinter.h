#pragma once
// One side of a card folded once: the front and the back (start face 0) or the two inside
// faces (any other start face), each turned to read upright after folding.

#include "GUI/Printing/LayoutEngines/SPostcardPrinter.h"

class SHalfFoldPrinter : public SPostcardPrinter {
public:
    SHalfFoldPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                     unsigned char reportIntoSession, unsigned int startFace);
    ~SHalfFoldPrinter() override;

    void DrawSelf() override;
    void SetStartFace(unsigned int face) override;
    unsigned int StartFace() const { return mStartFace; }

private:
    UInt32 mStartFace;
};
