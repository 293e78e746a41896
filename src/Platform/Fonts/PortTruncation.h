#pragma once
// QuickDraw's text truncation: text shortened to a width measured in the current port's font.

#include "Platform/Text/TextTruncation.h"

// Shortens the *length bytes at textPtr in place so that they fit in width pixels of the
// current port's font, cutting at the end or in the middle with an ellipsis there, as
// TruncString does; *length gets the new length.
SInt16 TruncText(SInt16 width, Ptr textPtr, SInt16* length, TruncCode truncWhere);
