#pragma once
// Hands the bitmap class the picture importers of this module: the PICT check for now.

// Installs them through SBitmap::SetImporters, replacing any earlier table.
void InstallPictureImporters();
