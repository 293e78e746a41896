#pragma once
// What the picture importers share: the cleared memento block with its header, and the file
// name that their checks hand back.

#include "GUI/MacVantrel/SBitmapHeader.h"
#include "Platform/Memory/MacMemory.h"

class MFileSpec;

// A cleared block of size bytes (at least a header) with the header written at its front.
// LException with the Memory Manager's result when the block cannot be made (memFullErr when
// it reports none).
Handle NewImportMemento(size_t size, const BitmapHeaderFields& header);

// The file's name as a NUL-terminated string in the buffer, which holds at least 64 bytes.
void CopyImportName(char* buffer, const MFileSpec& file);
