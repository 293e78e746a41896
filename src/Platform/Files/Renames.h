#pragma once
// Renaming items on disk together with their sidecars: moves that never replace an item,
// atomic swaps of two names, and the copy that carries a file to another file system.

#include "Platform/Core/MacTypes.h"

#include <string>

namespace Renames {

// Renames without replacing anything at the destination (dupFNErr).
OSErr MoveNoReplace(const std::string& from, const std::string& to);
// Swaps what two names stand for, atomically where the file system can.
OSErr Swap(const std::string& a, const std::string& b);
// Moves the item and its sidecar; a sidecar left at the destination by an item that is gone
// is removed, so the moved item keeps only its own. On failure nothing has moved.
OSErr MoveWithSidecar(const std::string& from, const std::string& to);
// Swaps two files with their sidecars on one file system; on failure nothing has changed.
OSErr SwapWithSidecars(const std::string& a, const std::string& b);
// Copies a file and its sidecar to a new name on another file system, then removes the
// original; on failure the original stays and no copy is left.
OSErr CopyAcross(const std::string& from, const std::string& to);

} // namespace Renames
