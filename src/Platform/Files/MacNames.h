#pragma once
// Names of files and folders: Mac Roman in the program, UTF-8 on disk.
//
// A '/' of a Mac name is ':' on disk and back. A name on disk whose Mac Roman form loses
// characters, is longer than 63 bytes, or would stand for another entry of its folder is shown
// shortened: as much of the name as fits, '#', the item's inode number in hexadecimal and the
// extension ("A very long name#3F2A1.txt"). Such a name finds the entry again, also in a later
// run, since the number is the entry's own.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <string_view>

namespace MacNames {

constexpr size_t kMaxNameLength = 63;

// Whether the program may give an item this name: bdNamErr for an empty name, one longer than
// the limit, and one with ':' or NUL, ".", ".." or a name beginning with "._" (the sidecars).
OSErr Check(std::string_view macName, size_t maxLength = kMaxNameLength);

// The disk form of a Mac name, before looking at any folder.
std::string ToDisk(std::string_view macName);

// The Mac name of the entry diskName of the folder; inode 0 looks it up when it is needed.
std::string FromDisk(const std::string& folder, const std::string& diskName, UInt64 inode = 0);

// The entry of the folder that the Mac name stands for. False with the plain disk form in
// diskName when there is none (the name of an item to be made).
bool Find(const std::string& folder, std::string_view macName, std::string& diskName);

// Whether the disk entry is one the catalog does not show: the sidecars.
bool IsHidden(std::string_view diskName);

} // namespace MacNames
