#pragma once
// The message of an error number kept as a length-byte string resource: the text is taken as
// far as the resource's bytes reach, so a damaged resource never reads past its end.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

// The text of the resource bytes; false (and an empty text) when there are no bytes.
bool ReadErrorMessage(const void* bytes, std::size_t size, Str255 message);

// The message resource of the type whose id is the error's low 16 bits; false when there is
// none.
bool GetErrorMessage(ResType messageType, SInt32 error, Str255 message);
