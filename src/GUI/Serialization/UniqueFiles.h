#pragma once
// Files of names of their own, for saves that write a new file whole before it takes the place
// of the one they replace.

#include "Toolbox/MFileSpec.h"

#include <memory>

// Makes a file in the folder exclusively, named "Temp-", random hexadecimal digits and the
// extension of `namedLike` (so that it is taken for what it will be), with the type and creator
// in the system script; a name another file took first is given up for a fresh one. Throws the
// File Manager's result when none is made.
std::unique_ptr<MFileSpec> CreateUniqueFile(const MFileSpec& namedLike, SInt16 volume,
                                            SInt32 folder, OSType fileType, OSType creator);
