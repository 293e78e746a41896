#pragma once
// The program's delivery of Apple events addressed to other applications: an open-documents
// event goes to the desktop, which hands the program's own files back to it and every other
// file to the default application of its kind; each file nothing takes is logged. The files
// handed to other applications are watched: a change to one comes back to the program as its
// graphic-files-changed event naming the file.

#include "Platform/AppleEvents/AppleEvents.h"

#include <string>

class SDesktopHandOver {
public:
    // The program's graphic-files-changed event, as its event table names it.
    static constexpr AEEventClass kChangedClass = FourCC("BMrk");
    static constexpr AEEventID kChangedID = FourCC("grch");

    // Makes Deliver the Apple-event layer's delivery to other applications, and turns the
    // watching of the files it hands over on.
    static void Install();
    static OSErr Deliver(const AppleEvent* event);
    // One error-log line naming a file that was not opened.
    static void LogNotOpened(const std::string& file);
};
