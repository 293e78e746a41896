#pragma once
// The file copying's exports: make it with the error callback, name the folders and the update
// and finish callbacks, start the copying thread, and let the window go afterwards.

#include "BMCocoa/BMCocoaExport.h"

BMCOCOA_EXPORT int CopyFiles_init(void (*errorCallback)(int step));
BMCOCOA_EXPORT int CopyFiles_setSourceFolder(const char* path);
BMCOCOA_EXPORT int CopyFiles_setDestinationFolder(const char* path);
BMCOCOA_EXPORT int CopyFiles_setCallbackUpdate(void (*callback)(bool* goOn, char* path));
BMCOCOA_EXPORT int CopyFiles_setCallbackFinish(void (*callback)());
BMCOCOA_EXPORT int CopyFiles_startThread();
BMCOCOA_EXPORT int CopyFiles_exit();
