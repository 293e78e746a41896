#include "Toolbox/StFillStyle.h"

#include "Toolbox/GuardedSettings.h"

StFillStyle::StFillStyle(FillStyle style) : m_saved(GuardedSetting::FillStyle().Get()) {
    GuardedSetting::FillStyle().Set(style);
}

StFillStyle::~StFillStyle() {
    GuardedSetting::FillStyle().Set(m_saved);
}
