#pragma once
// The foundry function of text messages: it answers the questions about the bound message's
// characters itself and hands the others, with the character, to the font's foundry.

#include "Drawlib/v_foundry.h"

// The letter is the character at index of the bound text; second names the other letter of a
// comparison. first and second value go on to the font's foundry.
UInt16 VextypeMessageFunction(FoundryCommand command, void* answer, SInt16 index,
                              SInt16 secondIndex, UInt16 firstValue, UInt16 secondValue);

// Makes it the foundry function of the text messages' working forms.
void InstallMessageFunction();
