#pragma once
// The print layout engines' maker, which the project types call to build their engines.

// Installs the maker; the program does so as it starts.
void InstallPrintingEngines();
