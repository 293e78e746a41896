#pragma once
// The program's side of the PostScript interpreter: the configuration every run hands the
// interpreter, and the device function through which the interpreter gives its drawing back.
// The configuration is set up once at start-up with the interpreter's resource folder and set
// up again with the same folder after every run.

#include "Platform/Core/MacTypes.h"
#include "Platform/PostScript/PSKit.h"

struct OpaqueRgnHandle;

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

// The hook a run polls between time slices and for every point the device receives; true
// stops the run.
using PSIInterruptHook = unsigned char (*)();

// Starts the interpreter unless it is started: 0, or 7 when it cannot start.
SInt32 InitializePSIEngine();
// Finishes a started interpreter and sets the configuration up again: the finish's result, 0
// when nothing was started.
SInt32 ShutdownPSIEngine(stPS_CONFIG config);
// Runs PostScript text (the path names the file the text runs, the one file the interpreter
// may read); without text, the file at the path. The interpreter is started for the run and
// finished after it, however it ends. 0 drawn, 1 stopped by the hook, 7 failed. The clip and
// the two numbers are not used.
SInt32 PSI_Process_Resident(char* text, unsigned long length, char* path, PSIInterruptHook hook,
                            OpaqueRgnHandle* clip, float, float);
// Runs the resource folder's "startup.ps", then the files named (the first may be null), in
// one call; the kit's result (0 success, 1 no start, 2 a failed run).
SInt32 PSI_Process(char* first, char* second);
