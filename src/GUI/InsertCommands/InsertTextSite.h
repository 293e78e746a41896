#pragma once
// The insertion of a ready-made text as a new text site of the current panel, one undoable
// step: the site is of the canvas's insert size at its insert pivot, in the project's current
// font, and shows its text on every label. The action's texts are the string list's.

#include "Platform/Memory/MacMemory.h"

class SQuilloryPane;

// The text is the characters of the block (not NUL-terminated), which stays the caller's.
// Throws what making the site or running the action throws.
void InsertTextSite(SQuilloryPane& pane, SInt16 stringList, Handle text);
