#include "Toolbox/GuardedSettings.h"

namespace {

// Constant-initialised, so they are ready before any installer runs.
constinit GuardedSetting sReducedColor;
constinit GuardedSetting sPrintPreview;
constinit GuardedSetting sFillStyle;

} // namespace

GuardedSetting& GuardedSetting::ReducedColor() {
    return sReducedColor;
}

GuardedSetting& GuardedSetting::PrintPreview() {
    return sPrintPreview;
}

GuardedSetting& GuardedSetting::FillStyle() {
    return sFillStyle;
}
