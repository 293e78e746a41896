#pragma once
// The program's command line: `brindlemark [--print] [--] [FILE...]`. Each file named is opened
// as the open-documents event opens it, as a file manager hands files over through the desktop
// entry; with "--print" each is printed as the print-documents event prints it. "--" ends the
// options, so a file whose name begins with "-" can still be named.

#include "Platform/Files/FileRecords.h"

#include <string>
#include <vector>

struct CommandLine {
    // The files named, as given.
    std::vector<std::string> files;
    // "--print": the files are printed, not only opened.
    bool print = false;
    // Empty, or what is wrong with the command line (an option the program does not have).
    std::string error;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The file specifications of the paths (relative ones from the working folder), in their
// order; a path that names no file (a folder among them) goes into missing instead.
std::vector<FSSpec> FilesToOpen(const std::vector<std::string>& paths,
                                std::vector<std::string>& missing);
