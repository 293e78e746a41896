#pragma once
// Start-up's binding of the dialog bundle. The bundle is looked for only in the folder beside
// the real executable, under its fixed name; without it the program cannot show its dialogs
// and start-up ends.

#include "Platform/CoreFoundation/Bundles/CFBundle.h"

// The name of the dialog bundle beside the program.
constexpr const char* kDialogBundleName = "BMCocoa.bundle";

enum : int {
    kDialogBundleMissing = 829,      // no loadable bundle of that name beside the program
    kDialogBundleBindingFailed = 840 // anything else that went wrong while binding
};

// The bundle reference, which lives for the run, with `failure` 0; or null with `failure` set
// to one of the numbers above, which is then written to the error log and, with the folder
// looked in, to standard error.
CFBundleRef BindDialogBundle(const char* bundleName, int& failure);
