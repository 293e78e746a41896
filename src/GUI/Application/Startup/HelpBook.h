#pragma once
// The program's help book: HTML pages in the "Help" folder of the data folder beside the
// program, registered with the help viewer at start-up so that help anchors open there.

#include <string>

// Registers the help folder of the data folder (named `dataFolderName`) beside the running
// program. True on success; `result` receives the help viewer's answer. Each failure is written
// to the error log with its number (367 no program bundle, 374 no folder URL, 380 no path,
// 386 the help viewer refused, 397 anything else) and answers false.
bool RegisterHelpBook(long& result, const std::string& dataFolderName);
