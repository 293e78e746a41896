#pragma once
// The quit question's exports: make it with the answer's callback, then run it.

#include "BMCocoa/BMCocoaExport.h"

BMCOCOA_EXPORT int QuitDialog_init(void (*callback)(bool yes));
BMCOCOA_EXPORT int QuitDialog_startModal();
