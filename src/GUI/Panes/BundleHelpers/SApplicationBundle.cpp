#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"

#include <utility>

SApplicationBundle::Source SApplicationBundle::sSource = nullptr;

SApplicationBundle::Source SApplicationBundle::InstallSource(Source source) {
    return std::exchange(sSource, source);
}

CFBundleRef SApplicationBundle::Get() {
    return sSource != nullptr ? sSource() : nullptr;
}
