#pragma once
// Symbols and plain shapes drawn as text messages of one letter, the symbol's own foundry
// giving the letter's outline; the effect, shape, colours, background and do level are the
// message engine's.

#include "Drawlib/v_typemessage.h"
#include "Drawlib/v_typesymbol.h"

// Makes the message form of the symbol and binds the symbol foundry to it. With drawing the
// letter is prepared for drawing too: the graphic's header is read through its studio function,
// whose code is returned when it fails (the form is then not to be drawn); else 0.
UInt16 SymbolToTypemessage(Typemessage* message, const Typesymbol* symbol, int drawing);

// The fresh symbol's do level after an edit of the previous one; UpdateMessage's code.
UInt16 UpdateSymbol(Typesymbol* fresh, const Typesymbol* previous);
UInt16 BoundSymbol(int* grew, Rect* rect, const Typesymbol* symbol);
// Draws the symbol; it keeps no chart, and its do level is the message form's afterwards.
UInt16 DrawSymbol(Typesymbol* symbol);
