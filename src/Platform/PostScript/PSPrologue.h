#pragma once
// The kit's own PostScript, sent ahead of the text of every run.

#include <string_view>

// Drawing: redefines the painting operators in userdict (found before systemdict's by the names
// the PostScript uses) to report what they paint in device space on standard output, as the
// lines of PSReports.h.
std::string_view PSDrawingPrologue();

// Measuring under the bbox device: the page is shown once, after the text (the epilogue), so
// the device reports the ink of everything the text painted.
std::string_view PSMeasuringPrologue();
std::string_view PSMeasuringEpilogue();
