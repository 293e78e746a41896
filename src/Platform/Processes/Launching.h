#pragma once
// Starting programs and opening documents. A program gets its arguments as a vector handed
// straight to the new process: no shell sees them, so no file name can change the command.

#include "Platform/Core/MacTypes.h"
#include "Platform/Processes/Processes.h"

#include <string>
#include <vector>

enum : OSErr {
    kLSApplicationNotFoundErr = -10814,
};

// Starts the program file at the path with the arguments (not counting the program's own
// name) and returns the new process's serial number. It does not wait for the program.
// fnfErr when there is no such file, permErr when it may not be run.
OSErr LaunchProgram(const std::string& path, const std::vector<std::string>& arguments,
                    ProcessSerialNumber* launched);

// Opens the file with the desktop's default application for its kind. fnfErr when the file
// is missing, kLSApplicationNotFoundErr when no application takes it.
OSErr OpenWithDefaultApplication(const std::string& path);
