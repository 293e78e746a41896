#include "Toolbox/StReducedColor.h"

#include "Toolbox/GuardedSettings.h"

StReducedColor::StReducedColor(bool on) : m_saved(GuardedSetting::ReducedColor().Get() != 0) {
    GuardedSetting::ReducedColor().Set(on ? 1 : 0);
}

StReducedColor::~StReducedColor() {
    GuardedSetting::ReducedColor().Set(m_saved ? 1 : 0);
}
