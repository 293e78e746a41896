#include "Toolbox/StRestoreVolume.h"

#include "Platform/Files/Files.h"

StRestoreVolume::~StRestoreVolume() {
    HSetVol(nullptr, mKept.Volume(), mKept.Directory());
}
