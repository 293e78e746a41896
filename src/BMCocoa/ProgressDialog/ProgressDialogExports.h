#pragma once
// The progress dialog's exports. ProgressDialog_update and ProgressDialog_endModal may be
// called from the copying thread; the others belong to the main thread.

#include "BMCocoa/BMCocoaExport.h"

BMCOCOA_EXPORT int ProgressDialog_init(void (*callback)());
BMCOCOA_EXPORT int ProgressDialog_setRange(int max);
BMCOCOA_EXPORT int ProgressDialog_setInstallSpeed(int n);
BMCOCOA_EXPORT int ProgressDialog_setCancelCallback(void (*callback)());
BMCOCOA_EXPORT int ProgressDialog_startModal();
BMCOCOA_EXPORT int ProgressDialog_update(const char* text);
// Ends the dialog's run; an end asked for before a run is kept for it (0 then too, even
// before the first init).
BMCOCOA_EXPORT int ProgressDialog_endModal();
BMCOCOA_EXPORT int ProgressDialog_exit();
