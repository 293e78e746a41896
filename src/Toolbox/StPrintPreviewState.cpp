#include "Toolbox/StPrintPreviewState.h"

#include "Toolbox/GuardedSettings.h"

StPrintPreviewState::StPrintPreviewState(UInt8 on)
    : m_saved(UInt8(GuardedSetting::PrintPreview().Get())) {
    GuardedSetting::PrintPreview().Set(on);
}

StPrintPreviewState::~StPrintPreviewState() {
    GuardedSetting::PrintPreview().Set(m_saved);
}
