#pragma once
// The dialog bundle that start-up bound, as the commands below the application object reach
// it: the application installs the function that answers its bundle, and each command asks
// for it when it runs, so a bundle bound or dropped later is seen.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"

class SApplicationBundle {
public:
    using Source = CFBundleRef (*)();

    SApplicationBundle() = delete;

    // Replaces the source (null: none) and answers the one before.
    static Source InstallSource(Source source);
    // The bound bundle, or null when none is bound or no source is installed.
    static CFBundleRef Get();

private:
    static Source sSource;
};
