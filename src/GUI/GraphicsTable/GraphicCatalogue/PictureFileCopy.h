#pragma once
// Copies of picture files made for the collections, and where a file lies.

#include "Platform/Files/FileRecords.h"

namespace PictureFileCopy {

// Makes the destination (which must not exist) a copy of the source: its Finder type and
// creator, its data fork and then its resource fork in blocks of 4096 bytes, then its creation
// and modification dates. Failures of the file system are thrown; what was copied stays.
void Copy(const FSSpec& source, const FSSpec& destination);

// Whether the file lies in the folder or below it (the folder's volume, one of the file's
// enclosing folders up to the root being the folder).
bool LiesInside(const FSSpec& file, const FSSpec& folder);

} // namespace PictureFileCopy
