#pragma once
// A counted block of bytes on a stream: a 32-bit little-endian count, then the bytes; a count
// of -1 stands for no block at all.

#include "Platform/Core/MacTypes.h"

#include <istream>
#include <ostream>

// Reads a block into a new handle owned by the caller (null for a missing block) and returns
// the bytes consumed. A failed allocation throws LException; a stream that ends inside the
// block leaves the handle null and the stream failed.
SInt32 ReadHandle(std::istream& in, Handle& handle);
// Writes the handle's size and bytes (the count -1 for a null handle); returns the bytes written.
SInt32 WriteHandle(std::ostream& out, Handle handle);

std::ostream& operator<<(std::ostream& out, Handle handle);
