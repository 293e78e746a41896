#pragma once
// Small table files of text, one "id=text" line per entry: reading them, and replacing them
// safely.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/Files.h"

#include <functional>
#include <string>

// Hands each entry of the file to `entry`, in file order, up to the first line that does not
// read as one; nothing when the file has no path.
void ReadTableFile(const FSSpec& file,
                   const std::function<void(SInt32 id, const std::string& text)>& entry);

// The text is written whole into a file of the same name in the volume's temporary items
// folder, which then takes the old file's place (an exchange, or a move when there was none),
// so that a table cut short never takes the place of a good one.

void ReplaceTableFile(const FSSpec& file, OSType creator, OSType type, const std::string& text);
