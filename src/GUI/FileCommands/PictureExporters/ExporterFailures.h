#pragma once
// How the exporters log a failure they catch.

#include "Platform/Core/MacTypes.h"

// A step of an encoder that answered an error: logged with the step's code, the result kept.
struct ExporterStepFailure {
    int code;
    OSErr result;
};

// Throws the step's failure when the result is not noErr.
inline void CheckExporterStep(SInt32 result, int code) {
    if (result != 0) throw ExporterStepFailure{code, OSErr(result)};
}

// Called inside a catch block: writes the caught failure to the error log under the exporters'
// source name, with its own code (a step's code, an error number, or a framework exception's
// code) or else with otherCode, and returns the code written.
int LogExporterFailure(int otherCode);
