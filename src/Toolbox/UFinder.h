#pragma once
// The application's file, folder IDs, and asking the desktop to open a file. Results are the
// platform's (0 for success); nothing throws.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

class UFinder {
public:
    // The running program's file.
    static OSErr GetAppSpec(FSSpec& spec);
    // The directory ID of the item (the given name, or the record's own when null) in the
    // record's folder when it is a folder; 0 for a file and on failure.
    static SInt32 GetFolderID(FSSpec& spec, unsigned char* name);
    // Sends the Finder an open-documents event for the file. There is no Finder here, so when
    // the send finds no such process the file is opened with the desktop's default application.
    static OSErr SendFinderAEOpen(FSSpec& spec);
};
