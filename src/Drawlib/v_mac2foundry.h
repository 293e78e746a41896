#pragma once
// Character codes of the program's text (Mac Roman) turned into the codes of the library's own
// character foundry.

#include "Platform/Core/MacTypes.h"

// The foundry code of the character; 0 for a character the foundry does not have.
UInt16 Mac2Foundry(UInt16 character);
// Replaces each byte by its foundry code, in place. A character whose code does not fit in a
// byte is stored as 0, as one the foundry does not have.
void Mac2FoundryString(UInt8* bytes, SInt16 length);
