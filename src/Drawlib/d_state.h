#pragma once
// The drawing library's module-wide state, as one thing a test or a new session can reset.

// Returns every module-wide variable of the library to its state at start-up: the device table
// and the devices' registrations included, so a new session registers its devices again.
void ResetDrawlibState();
