#pragma once
// The about box's exports: make it with the OK callback, set its version text, run it, and
// read the line of its last failure (-1: none).

#include "BMCocoa/BMCocoaExport.h"

BMCOCOA_EXPORT int AboutBox_init(void (*callback)());
BMCOCOA_EXPORT int AboutBox_setApplicationVersion(const char* version);
BMCOCOA_EXPORT int AboutBox_startModal();
BMCOCOA_EXPORT int AboutBox_getControllerError();
