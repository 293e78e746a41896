#pragma once
// The project chooser's exports: make the chooser for the program's catalogue object, then
// run it once.

#include "BMCocoa/BMCocoaExport.h"

class cp_IApplication;

// 0 when the chooser is ready, -1 for a null object, a catalogue without a root or a window
// that does not load.
BMCOCOA_EXPORT int ChooseProject_init(cp_IApplication* application);
// Runs the chooser made by the last init and lets it go: 0, or -1 without one.
BMCOCOA_EXPORT int ChooseProject_startModal();
