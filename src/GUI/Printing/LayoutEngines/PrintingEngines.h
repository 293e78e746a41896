#pragma once
// The print layout engines' maker, which the project types call to build their engines; it is
// built with the engines' construction, above the document.

// Installs the maker; the program does so as it starts.
void InstallPrintingEngines();
