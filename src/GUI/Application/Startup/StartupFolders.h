#pragma once
// The folders start-up makes sure exist: the data folder beside the program and the
// preferences folder, which is the user's alone.

#include "Platform/Core/MacTypes.h"

#include <string>

// The folder at the path, made when missing with the mode given (the mode of an existing
// folder is not changed). 0 with its volume and ID, or the error of making it.
OSErr EnsureFolder(const std::string& path, unsigned mode, SInt16& vRefNum, SInt32& dirID);
