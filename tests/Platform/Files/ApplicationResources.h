#pragma once
// Opens the application's own resource file, as the build compiled it from resources/, read
// only and current. Tests that use it define BM_RESOURCE_FILE and close it with
// MacResources::CloseAll.

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

inline void OpenApplicationResources() {
    OSErr err = noErr;
    ASSERT_NE(MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err),
              -1)
        << BM_RESOURCE_FILE << ": " << err;
}
