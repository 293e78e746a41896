#pragma once
// The colour swatch sheet: when its pane draws (or prints), the frame inset by the margins is
// divided into 14 columns of 17 cells, column by column: the first cell white with a black
// cross (no colour), then a chip for each of the 234 swatch positions of the colour registry,
// each drawn by the drawing task queue while the sheet waits for it. The margins are given as
// the print resolution, which the chips are printed at: an inch on each side.
// As a periodical its next turn refreshes the pane once.

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LPeriodical.h"

#include "Platform/Core/MacTypes.h"

class LPane;

class SSwatchAttachment : public LAttachment, public LPeriodical {
public:
    static constexpr SInt16 kColumns = 14;
    static constexpr SInt16 kRows = 17;
    static constexpr SInt16 kLastColorCode = 234;

    // Attaches itself to the pane, which owns it.
    SSwatchAttachment(LPane* pane, short h, short v);

    // Stops repeating and refreshes the pane.
    void SpendTime(const EventRecord& event) override;

    // The cell of the colour code (column code / 17, row code % 17) in the frame.
    static Rect CellRect(const Rect& frame, SInt16 code);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    void DrawChip(const Rect& cell, SInt16 code);

    LPane* mPane;
    SInt16 mH;
    SInt16 mV;
};
