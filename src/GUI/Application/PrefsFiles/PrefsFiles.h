#pragma once
// The preferences file and the effects file: resource files in the preferences folder that
// start-up makes sure exist and can be opened. A file whose resource map is damaged is moved
// aside under a new name beside it (kept: the effects file holds the user's saved effects) and
// made afresh, so that one damaged file does not stop every launch; the caller tells the user.

#include "Toolbox/MFileSpec.h"

struct PrefsFileResult {
    // 0 when the file exists and its resource map can be read; else why not.
    OSErr result = noErr;
    // The damaged file was moved aside to this name (then movedAside is true).
    bool movedAside = false;
    Str63 asideName = {0};
};

// Makes the resource file (type and creator the signature) when it is missing and checks that
// it opens; a damaged one is moved aside and made again. Never throws.
PrefsFileResult CreatePrefsFile(const MFileSpec& spec, OSType signature);

// Adds to the open resource file, when it has none of its own, the string resource 'STR '
// -16397 that the file manager shows when the user opens the file: item 3 of string list 1000.
// The current resource file is the same afterwards.
void AddPrefsFinderWarning(SInt16 refNum);
