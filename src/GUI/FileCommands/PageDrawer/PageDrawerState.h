#pragma once
// What the page drawers of the process share, since the callbacks of their lists and windows
// receive no drawer: the canvas of the project whose drawer was activated last (null at start
// and once that project has gone), and the current page number (1-based).

#include "Platform/Core/MacTypes.h"

class SQuilloryPane;

extern SQuilloryPane* g_pPane;
extern SInt32 g_nCurrentSelection;
