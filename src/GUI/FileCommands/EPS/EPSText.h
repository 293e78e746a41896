#pragma once
// The PostScript texts that run an EPS file: the measuring text, the drawing prologue, and
// a text run under an error guard. Each is built at its own length, however long the path,
// and writes the path as a string literal that keeps every byte.

#include <string>

struct EPSPrologueNumbers;

// "[ 1 0 t 1 0 0 ] concat " with t printed by "%f".
std::string SkewText(float tangent);
// Runs the file under a guard; with skew (hasSkew) its shear first.
std::string MeasureText(const char* path, bool hasSkew, float tangent);
// Maps the measured box onto the placement, then runs the file.
std::string DrawPrologue(const EPSPrologueNumbers& numbers, const char* path);
// The text inside a procedure that hands its errors to the error handler.
std::string GuardedText(const char* text);
