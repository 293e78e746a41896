#pragma once
// The resource files start-up keeps open for the run (the preferences and the saved effects)
// and the folders it makes sure exist: the data folder beside the program and the
// preferences folder, which is the user's alone.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <string>

// Makes sure the resource file exists and its map can be read: a missing file is made with the
// application's signature as creator and type; a damaged one is moved aside under the name
// with " (damaged)" added (kept, so nothing the user saved is lost) and made afresh, and
// `movedAside` is then set. Returns the result of opening it (0 on success).
OSErr CreatePrefsFile(const FSSpec& spec, bool* movedAside = nullptr);
// Adds the Finder warning ('STR ' -16397, the text of 'STR#' 1000 item 3) to the open resource
// file when it has none.
void AddPrefsFinderWarning(SInt16 refNum);

// The folder at the path, made when missing with the mode given (the mode of an existing
// folder is not changed). 0 with its volume and ID, or the error of making it.
OSErr EnsureFolder(const std::string& path, unsigned mode, SInt16& vRefNum, SInt32& dirID);
