#pragma once
// The desktop's part in opening documents: what the Finder did with an open-documents event
// addressed to it or to another application. Files of this program (its creator, or a type or
// extension of its document types) come back to it as its own open-documents event, as the
// Finder would hand them over; every other file goes to the desktop's default application for
// its content type.

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/FileRecords.h"

#include <string>
#include <vector>

namespace LaunchServices {

// Hands the files of the event ('aevt'/'odoc', its direct object a list of files or one file)
// over, waiting for no application. The files that nothing took (this program's own when its
// event failed) go to notOpened as paths, or as names when they have no path. procNotFound for
// any other event (no application here takes it), else noErr.
OSErr HandOverOpenDocuments(const AppleEvent* event, std::vector<std::string>& notOpened);

// Open-documents events addressed to the signature go to the application of the desktop entry
// id while it is installed, instead of each file's default application; an empty id drops it.
void HandOverToDesktopEntry(OSType signature, const std::string& desktopID);
// The installed desktop entry that takes the signature's open-documents events; empty when
// none was named or it is not installed.
std::string DesktopEntryOf(OSType signature);

// Whether this program opens the file itself.
bool IsOwnDocument(const FSSpec& file);

} // namespace LaunchServices
