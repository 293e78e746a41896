#include "Toolbox/StLockPixels.h"

#include "Platform/Core/LException.h"

namespace {

PixMapHandle Checked(PixMapHandle pixMap) {
    LException::ThrowIfNil(pixMap);
    return pixMap;
}

} // namespace

StLockPixels::StLockPixels(PixMapHandle pixMap) : mPixMap(Checked(pixMap)) {
    LockPixels(mPixMap);
}

StLockPixels::StLockPixels(GWorldPtr world)
    : mPixMap(Checked(world != nullptr ? GetGWorldPixMap(world) : nullptr)) {
    LockPixels(mPixMap);
}

StLockPixels::~StLockPixels() {
    UnlockPixels(mPixMap);
}
