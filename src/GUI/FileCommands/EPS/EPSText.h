#pragma once
// The PostScript texts that run an EPS file: the measuring text, the drawing prologue, and
// a text run under an error guard. Each is built at its own length, however long the path.

#include <string>

struct EPSPrologueNumbers;

// The path as the inside of a PostScript string literal: a backslash before each backslash
// and parenthesis, and control and non-ASCII bytes as three-digit octal escapes, so every
// byte reaches the interpreter as it is.
std::string PostScriptStringLiteral(const char* path);
// "[ 1 0 t 1 0 0 ] concat " with t printed by "%f".
std::string SkewText(float tangent);
// Runs the file under a guard; with skew (hasSkew) its shear first.
std::string MeasureText(const char* path, bool hasSkew, float tangent);
// Maps the measured box onto the placement, then runs the file.
std::string DrawPrologue(const EPSPrologueNumbers& numbers, const char* path);
// The text inside a procedure that hands its errors to the error handler.
std::string GuardedText(const char* text);
