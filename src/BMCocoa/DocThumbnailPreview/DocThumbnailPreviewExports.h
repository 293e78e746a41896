#pragma once
// The document thumbnail viewer's exports: make the viewer over the program's object, then run
// it once.

#include "BMCocoa/BMCocoaExport.h"

class dtp_IApplication;

// 0 when the viewer is ready; -1 for a null object or a window that does not load.
BMCOCOA_EXPORT int DocThumbnailViewer_init(dtp_IApplication* application);
// Runs the viewer made by the last init and lets it go: 0, or -1 without one.
BMCOCOA_EXPORT int DocThumbnailViewer_startModal();
