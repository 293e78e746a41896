#pragma once
// The program's delivery of Apple events addressed to other applications: an open-documents
// event goes to the desktop, which hands the program's own files back to it and every other
// file to the default application of its kind; each file nothing takes is logged.

#include "Platform/AppleEvents/AppleEvents.h"

#include <string>

class SDesktopHandOver {
public:
    // Makes Deliver the Apple-event layer's delivery to other applications.
    static void Install();
    static OSErr Deliver(const AppleEvent* event);
    // One error-log line naming a file that was not opened.
    static void LogNotOpened(const std::string& file);
};
