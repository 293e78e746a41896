/*
 * Finds the help folder from the main bundle's location and registers it with the help viewer.
 * Each step that fails throws its own number, and the handlers at the end turn that into one error
 * report and a false answer.
 */
#include "GUI/Application/Startup/HelpBook.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Help/AppleHelp.h"

#include <memory>

namespace {

constexpr UInt32 kNoBundle = 367;
constexpr UInt32 kNoURL = 374;
constexpr UInt32 kNoPath = 380;
constexpr UInt32 kNotRegistered = 386;
constexpr UInt32 kOtherFailure = 397;

struct URLRelease {
    void operator()(CFURLRef url) const { CFRelease(url); }
};

} // namespace

bool RegisterHelpBook(long& result, const std::string& dataFolderName) {
    result = 0;
    UInt32 failure = 0;
    try {
        CFBundleRef bundle = CFBundleGetMainBundle();
        if (bundle == nullptr) throw kNoBundle;
        // A Copy function returns a reference the caller must release; the pointer does so on the
        // throwing paths too.
        const std::unique_ptr<const OpaqueCFURL, URLRelease> url(
            CFBundleCopyPrivateFrameworksURL(bundle));
        if (url == nullptr) throw kNoURL;
        UInt8 folder[1024];
        if (!CFURLGetFileSystemRepresentation(url.get(), true, folder, sizeof folder))
            throw kNoPath;
        const std::string help = PathNames::Join(
            PathNames::Join(reinterpret_cast<const char*>(folder), dataFolderName), "Help");
        AHRegisterHelpFolder(help);
        // Registration is checked by reading the folder back. Only this failure sets result; the
        // others leave it 0, so callers must test the returned bool.
        if (AHGetHelpFolder() != help) {
            result = kAHInternalErr;
            throw kNotRegistered;
        }
        return true;
    } catch (UInt32 number) {
        failure = number;
    } catch (...) {
        failure = kOtherFailure;
    }
    CReportError::ReportError(__FILE__, __LINE__, failure);
    return false;
}
