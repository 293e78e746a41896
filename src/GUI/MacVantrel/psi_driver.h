#pragma once
// The program's side of the PostScript interpreter: the configuration every run hands the
// interpreter, and the device function through which the interpreter gives its drawing back.
// The configuration is set up once at start-up with the interpreter's resource folder and set
// up again with the same folder after every run.

#include "Platform/Core/MacTypes.h"
#include "Platform/PostScript/PSKit.h"

// Clears the configuration and stores the device function, a copy of the resource folder's
// path (which ends in "/"; null records none) and the scale 1.0; the copy of an earlier set-up
// is freed. Result 0.
SInt32 QL_PSI_Init_Screen(const char* resourceFolder);
// Sets the configuration up again with the same resource folder.
void PSI_ResetGlobals();
// The configuration the interpreter is run with.
const stPS_CONFIG& PSI_GetConfig();

// Draw mode: true draws what the interpreter sends, false only observes its bounds.
void PSI_SetDrawMode(bool reallyDraw);
bool PSI_GetDrawMode();
// Arms the reset of the observed bounds: the next line, polygon or image replaces them.
void PSI_ResetObservations();
// The bounds of everything the device received, in device coordinates.
Rect PSI_GetObservedBounds();
// True while the reset is still armed: nothing was received since PSI_ResetObservations.
bool PSI_ObservationsArmed();

// The device function of every run: strokes and fills become path commands of the drawing
// library, colour images offscreen worlds copied to its current device. Failures inside strokes
// and fills are written to the error log and the interpreter goes on.
SInt32 ql_driver(PS_DEVFNC operation, void* record, stPS_CONFIG* config);
// The colour set-up of device open: a palette of the drawing library's colours at 8 bits, or
// true colour at 32 bits.
void SplamPalette(PSDVOPEN* open);
void SetupIndexedColor(PSDVOPEN* open);
void SetupTrueColor(PSDVOPEN* open);
