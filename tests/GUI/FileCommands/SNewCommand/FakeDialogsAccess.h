#pragma once
// The command tests' side of the stand-in dialog bundle: loads it by its absolute path once,
// installs it as the application's bundle for one test and resets its script.

#include "GUI/FileCommands/SNewCommand/FakeDialogs.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"

#include <gtest/gtest.h>

namespace FakeDialogs {

inline CFBundleRef Bundle() {
    static CFBundleRef bundle = [] {
        CFURLRef url = CFURLCreateFromFileSystemPath(nullptr, BM_FAKE_DIALOGS, false);
        CFBundleRef loaded = CFBundleCreate(nullptr, url);
        CFRelease(url);
        return loaded;
    }();
    return bundle;
}

inline Script& TheScript() {
    return *static_cast<Script*>(
        CFBundleGetDataPointerForName(Bundle(), CFSTR("FakeDialogs_script")));
}

// Installs the bundle (or none) as the application's for the object's life, with a fresh
// script.
class StInstalled {
public:
    explicit StInstalled(bool withBundle) {
        mBefore = SApplicationBundle::InstallSource(withBundle ? &Bundle : &NoBundle);
        if (Bundle() != nullptr) TheScript() = Script{};
    }
    ~StInstalled() { SApplicationBundle::InstallSource(mBefore); }
    StInstalled(const StInstalled&) = delete;
    StInstalled& operator=(const StInstalled&) = delete;

private:
    static CFBundleRef NoBundle() { return nullptr; }
    SApplicationBundle::Source mBefore;
};

} // namespace FakeDialogs
