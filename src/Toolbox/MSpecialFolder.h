#pragma once
// A special folder found by its type: preferences ('pref'), temporary items ('temp'), the
// Trash ('trsh'), the desktop ('desk'), documents ('docs'). Passed wherever an MFolder is
// expected.

#include "Toolbox/MFolder.h"

class MSpecialFolder : public MFolder {
public:
    MSpecialFolder(OSType folderType, SInt16 vRefNum, unsigned char create)
        : MFolder(folderType, vRefNum, create) {}
};
