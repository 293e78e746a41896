#pragma once
// The publish-as-HTML wizard's exports, called in this order: make the controller with the
// finish callback, hand it the new folder's name and the help callback, list the templates of
// the folder at the path (which loads the window) and run it once. The error, the chosen
// template and the destination are read from the finish callback. Each int export answers 0,
// or -1 on failure.

#include "BMCocoa/BMCocoaExport.h"
#include "Platform/CoreFoundation/CFString.h"

BMCOCOA_EXPORT int PublishHTML_init(void (*callback)());
BMCOCOA_EXPORT int PublishHTML_setNewFolderName(const char* name);
BMCOCOA_EXPORT int PublishHTML_setHelpCallback(void (*callback)(int helpId));
BMCOCOA_EXPORT int PublishHTML_enumerateFolderNames(const char* path);
BMCOCOA_EXPORT int PublishHTML_startModal();
// The error line, or -1 when there is no error (or no controller).
BMCOCOA_EXPORT int PublishHTML_getControllerError();
// The chosen template's folder name; null when none was chosen.
BMCOCOA_EXPORT CFStringRef PublishHTML_getTemplateFolder();
// The destination's POSIX path, the folder made when it was missing; null when there is none,
// when it names a file or when it cannot be made.
BMCOCOA_EXPORT CFStringRef PublishHTML_getExportDirectory();
