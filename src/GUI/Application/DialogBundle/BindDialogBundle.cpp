/*
 * Loads the dialog bundle and turns the outcome into a reference or a failure number. A null
 * result and an exception get different numbers, and both end in the same report.
 */
#include "GUI/Application/DialogBundle/BindDialogBundle.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"

#include <cstdio>
#include <string>

namespace {

// The folder the bundle is looked for in, for the message.
std::string FrameworksFolder() {
    CFURLRef folder = CFBundleCopyPrivateFrameworksURL(CFBundleGetMainBundle());
    std::string path = folder != nullptr ? CFURLToPath(folder) : "(the program's folder)";
    CFRelease(folder);
    return path;
}

} // namespace

CFBundleRef BindDialogBundle(const char* bundleName, int& failure) {
    CFBundleRef bundle = nullptr;
    try {
        bundle = SBundleHelpers::LoadCocoaBundle(CFStringMakeConstantString(bundleName));
        failure = bundle != nullptr ? 0 : int(kDialogBundleMissing);
    } catch (...) {
        // The throw came before the assignment, so bundle is still null here.
        failure = kDialogBundleBindingFailed;
    }
    if (failure == 0) return bundle;
    // Reported twice: the error log gets the number, standard error also the bundle's name and the
    // folder.
    CReportError::ReportError(__FILE__, failure);
    std::fprintf(stderr,
                 "Brindlemark: the dialog bundle \"%s\" could not be loaded from %s (error %d)\n",
                 bundleName, FrameworksFolder().c_str(), failure);
    return nullptr;
}
