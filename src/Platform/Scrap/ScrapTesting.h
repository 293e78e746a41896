#pragma once
// For tests of the clipboard's callers: a clipboard that cannot be read.

#include "Platform/Scrap/Scrap.h"

// While the result is not noErr, GetCurrentScrap, GetScrapFlavorSize and GetScrapFlavorData
// answer it and read nothing; noErr ends it.
void ScrapSetReadFailureForTesting(OSStatus result);
