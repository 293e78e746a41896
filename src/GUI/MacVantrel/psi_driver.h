#pragma once
// The program's side of the PostScript interpreter: the configuration every run hands the
// interpreter, and the device function through which the interpreter gives its drawing back.
// The configuration is set up once at start-up with the interpreter's resource folder and set
// up again with the same folder after every run.

#include "Platform/PostScript/PSKit.h"

// Clears the configuration and stores the device function, a copy of the resource folder's
// path (which ends in "/"; null records none) and the scale 1.0; the copy of an earlier set-up
// is freed. Result 0.
SInt32 QL_PSI_Init_Screen(const char* resourceFolder);
// Sets the configuration up again with the same resource folder.
void PSI_ResetGlobals();
// The configuration the interpreter is run with.
const stPS_CONFIG& PSI_GetConfig();

// The device function of every run.
SInt32 ql_driver(PS_DEVFNC operation, void* record, stPS_CONFIG* config);
