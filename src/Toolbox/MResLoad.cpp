#include "Toolbox/MResLoad.h"

#include "Platform/Resources/MacResources.h"

MResLoad::MResLoad(unsigned char load) : mKept(LMGetResLoad()) {
    SetResLoad(load);
}

MResLoad::~MResLoad() {
    SetResLoad(mKept);
}
