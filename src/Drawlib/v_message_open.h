#pragma once
// Opening a text message into the engine's working state and closing it again, the layout
// parameters computed from its font, chart and effect, and the scale functions from design
// fractions to chart units.

#include "Drawlib/v_typemessage.h"

// Results of opening.
enum : UInt16 {
    kMessageAlreadyOpen = 15,
    kNothingToLayOut = 17,
};

// 0, 15 while a message is open (which stays untouched), 17 when there is nothing to lay out,
// or the error of opening the font (then the message does not count as open).
UInt16 OpenTheTypemessage(const Typemessage* message, int openFont);
// Writes the do-level and the chart back into the caller's message; with closeFont, the result
// of closing the font, else 0.
UInt16 CloseTheTypemessage(Typemessage* message, int closeFont);
// Folds the modifier bits that stand for other settings into the numeric fields.
void ApplyRedundantModifiers(Typemessage* message);
void SetTheParameters();

// v, a 2.14 fraction of the chart's text height, in vertical chart units.
SInt16 TypesetYScale(SInt16 v);
// The same in horizontal chart units.
SInt16 TypesetXScale(SInt16 v);
SInt16 DivideByFontStretch(SInt16 v);
// True when the row height is taken from the letters alone.
bool IgnoreScenders();
