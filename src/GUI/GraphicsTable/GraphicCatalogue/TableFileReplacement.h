#pragma once
// The safe replacement of a small table file of text: the text is written whole into a file of
// the same name in the volume's temporary items folder, which then takes the old file's place
// (an exchange, or a move when there was none), so that a table cut short never takes the place
// of a good one.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/Files.h"

#include <string>

void ReplaceTableFile(const FSSpec& file, OSType creator, OSType type, const std::string& text);
