#include "Platform/Framework/UEnvironment.h"

namespace {

UInt32 sFeatures = UEnvironment::env_PalettesCanDock;

} // namespace

bool UEnvironment::HasFeature(UInt32 feature) {
    return feature != 0 && (sFeatures & feature) == feature;
}

void UEnvironment::SetFeature(UInt32 feature, bool on) {
    if (on)
        sFeatures |= feature;
    else
        sFeatures &= ~feature;
}
