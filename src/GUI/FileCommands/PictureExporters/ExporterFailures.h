#pragma once
// How the exporters log a failure they catch.

// Called inside a catch block: writes the caught failure to the error log under the exporters'
// source name, with its own code (an error number, or a framework exception's code) or else
// with otherCode.
void LogExporterFailure(int otherCode);
