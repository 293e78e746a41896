#pragma once
// The Launch Services facts about an item that the file dialogs' filters ask for: its kind, its
// name's extension and its Mac file type and creator (the File Manager's: the sidecar's, or the
// type registered for the extension).

#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Files/FileRecords.h"

using LSRequestedInfo = UInt32;
using LSItemInfoFlags = UInt32;

enum : LSRequestedInfo {
    kLSRequestExtension = 0x00000001,
    kLSRequestTypeCreator = 0x00000002,
};

enum : LSItemInfoFlags {
    kLSItemInfoIsPlainFile = 0x00000001,
    kLSItemInfoIsContainer = 0x00000008,
};

struct LSItemInfoRecord {
    LSItemInfoFlags flags;
    OSType filetype;
    OSType creator;
    // The name's extension without its dot, null when the name has none; released by the caller.
    CFStringRef extension;
};

// The item's flags always; the extension, type and creator as requested (a folder has type and
// creator 0). The File Manager's failure when the item cannot be read.
OSStatus LSCopyItemInfoForRef(const FSRef* item, LSRequestedInfo whichInfo, LSItemInfoRecord* info);
