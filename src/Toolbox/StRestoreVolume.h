#pragma once
// Keeps the default volume and folder and puts them back at the end of the scope.

#include "Toolbox/MFolder.h"

class StRestoreVolume {
public:
    StRestoreVolume() = default;
    ~StRestoreVolume();
    StRestoreVolume(const StRestoreVolume&) = delete;
    StRestoreVolume& operator=(const StRestoreVolume&) = delete;

private:
    MFolder mKept;
};
