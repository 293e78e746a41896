#pragma once
// The foundry of a symbol drawn as a message of one letter: the letter's outline is the
// symbol's graphic, or the unit rectangle for a plain shape, kept at the graphic's (or the
// placement's) aspect.

#include "Drawlib/v_foundry.h"
#include "Drawlib/v_typefunctions.h"

// The symbol being worked on, set when its message form is made and read during the same entry
// call; the next symbol overwrites them.
extern const void* symbolGraphicData; // the locked graphic, null for a plain shape
extern UInt32 symbolGraphicSize;      // the length of the locked graphic's bytes
extern StudioFunction symbolStudioFunction;
extern UInt16 symbolAspectX, symbolAspectY;
// 0xFFFF when the symbol is drawn as its message's filled background alone, else 0.
extern UInt16 symbolIsSpecialFill;

// The message function of a symbol's message form; only the command and the answer are read.
UInt16 SymbolMessageFunction(FoundryCommand command, void* answer, SInt16 index, SInt16 secondIndex,
                             UInt16 firstValue, UInt16 secondValue);

// No symbol, as at start-up.
void ResetSymbolFoundry();
