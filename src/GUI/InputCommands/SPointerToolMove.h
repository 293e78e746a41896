#pragma once
// The end of a handle drag: one undoable move of the selection from the placement before to the
// one after, posted to the canvas's commander when it changes the sites. The move action
// belongs to the canvas's input commands, above the tools; they install its poster here.

#include "Drawlib/d_types.h"

class SQuilloryPane;

using PointerToolMoveProc = void (*)(SQuilloryPane* pane, SInt16 grab, const Placement& before,
                                     const Placement& after);

void SetPointerToolMove(PointerToolMoveProc post);
// Nothing when the placements are equal or no poster is installed.
void PostPointerToolMove(SQuilloryPane* pane, SInt16 grab, const Placement& before,
                         const Placement& after);
