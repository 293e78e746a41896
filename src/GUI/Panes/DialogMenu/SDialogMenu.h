#pragma once
// The program's floating palettes and the rules that keep other windows clear of those docked
// at a screen edge. No palette is made yet, so nothing is docked: windows avoid no palette.

#include "Platform/Core/MacTypes.h"

class LDocument;
class LWindow;

class SDialogMenu {
public:
    // Shrinks the window's content bounds (global) so that its frame overlaps no visible docked
    // palette. With no palette, the bounds stay as they are.
    static void AvoidToolbars(Rect& bounds, const LWindow* window);

    // Gives a new window the room of its screen below the menu bar, with the same gap under it
    // and above its frame as at its left, clear of docked palettes; a window of index 1 to 5
    // (then again from 6) is staggered down and right by index - 1 title bars and frames, its
    // bottom and right staying. Index 0 is not staggered.
    static void PlaceNewWindow(LWindow* window, SInt32 index);

    // The document's place (from 1) among the open documents, oldest first; 0 when it is not
    // one of them.
    static SInt32 GetDocumentIndex(const LDocument* document);
};
