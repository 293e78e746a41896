#pragma once
// Hands the bitmap class the picture importers of this module: PICT pictures (kind 244) made
// as SPict and the graphics importers' kinds as SQuicktimeImport, over stored data or again
// from their files, and the PICT check.

// Installs them through SBitmap::SetImporters, replacing any earlier table.
void InstallPictureImporters();
