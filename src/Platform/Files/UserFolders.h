#pragma once
// Where the user's special folders are on this system: the XDG user directories, looked up
// anew on every call so a changed HOME is seen at once.

#include <string>

namespace UserFolders {

// Preferences is the XDG config folder, Data and Cache the XDG data and cache folders.
enum class Kind { Documents, Desktop, Preferences, Home, Data, Cache };

// The folder's POSIX path, created (with its parents) when create is true and it is missing.
// Empty when it cannot be found or made.
std::string Path(Kind kind, bool create);

// Where the folder belongs, whether or not it exists; empty without a home folder.
std::string Location(Kind kind);

} // namespace UserFolders
