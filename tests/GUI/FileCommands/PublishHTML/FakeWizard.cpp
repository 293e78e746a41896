// A stand-in for the dialog bundle's publish-as-HTML wizard as its finish callback reads it: the
// error line, the template's name and the destination answer what the test set last.

#include "Platform/CoreFoundation/CFString.h"

#include <string>

namespace {

int gError = -1;
std::string gTemplate, gDirectory;
CFStringRef gTemplateString = nullptr, gDirectoryString = nullptr;

CFStringRef Keep(CFStringRef& slot, const std::string& text) {
    if (slot != nullptr) CFRelease(slot);
    slot = text.empty() ? nullptr : CFStringCreateFromUTF8(text);
    return slot;
}

} // namespace

// Empty texts answer null.
extern "C" __attribute__((visibility("default"))) void
FakeWizard_set(int error, const char* templateName, const char* directory) {
    gError = error;
    gTemplate = templateName;
    gDirectory = directory;
}

extern "C" __attribute__((visibility("default"))) int PublishHTML_getControllerError() {
    return gError;
}

extern "C" __attribute__((visibility("default"))) CFStringRef PublishHTML_getTemplateFolder() {
    return Keep(gTemplateString, gTemplate);
}

extern "C" __attribute__((visibility("default"))) CFStringRef PublishHTML_getExportDirectory() {
    return Keep(gDirectoryString, gDirectory);
}
