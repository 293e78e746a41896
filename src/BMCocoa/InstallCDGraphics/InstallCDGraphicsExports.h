#pragma once
// The install-from-disc dialog's exports: make it, set the request text and the disc's folder,
// the cancel callback, ask whether the disc is in (1 or 0), and run it.

#include "BMCocoa/BMCocoaExport.h"

BMCOCOA_EXPORT int InstallCDGraphics_init(void (*callback)());
BMCOCOA_EXPORT int InstallCDGraphics_setTextField(const char* text);
BMCOCOA_EXPORT int InstallCDGraphics_setSourceFolder(const char* path);
BMCOCOA_EXPORT int InstallCDGraphics_setCancelCallback(void (*callback)());
BMCOCOA_EXPORT int InstallCDGraphics_isCDReady();
BMCOCOA_EXPORT int InstallCDGraphics_startModal();
