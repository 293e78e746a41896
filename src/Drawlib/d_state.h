#pragma once
// The drawing library's module-wide state, as one thing a test or a new session can reset.

// Returns every module-wide variable of the library to its state at start-up.
void ResetDrawlibState();
