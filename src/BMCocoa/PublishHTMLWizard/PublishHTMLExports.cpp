/*
 * Passes flat calls on to the shared wizard controller and turns each outcome into a number or a
 * string. The int calls go through InitWithCallbacks or ForwardToShared, the two string calls
 * through StringOfShared. Reading the destination is more than a lookup, since it may also make
 * the folder on disk.
 */
#include "BMCocoa/PublishHTMLWizard/PublishHTMLExports.h"

#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/PublishHTMLWizard/PublishHTMLController.h"

#include <cerrno>
#include <sys/stat.h>

using Controller = PublishHTMLController;

namespace {

// The string's result of the shared controller, null without one or on any failure.
template <typename Operation> CFStringRef StringOfShared(Operation operation) {
    Controller* shared = Controller::sharedController();
    if (shared == nullptr) return nullptr;
    try {
        // The pointer is handed on as it comes and stays the controller's, so the caller must not
        // release it.
        return operation(*shared);
    } catch (...) {
        return nullptr;
    }
}

// Whether the path names a folder, made (with the default attributes) when nothing is there.
bool IsOrMakesFolder(const std::string& path) {
    struct stat facts {};
    // stat follows links, so a link to a folder counts as one, while a plain file gives false.
    if (stat(path.c_str(), &facts) == 0) return S_ISDIR(facts.st_mode);
    // Only a missing path leads to mkdir, which makes a single level: with /a/b missing, /a/b/c
    // fails. The process's umask still cuts the 0777.
    return errno == ENOENT && mkdir(path.c_str(), 0777) == 0;
}

} // namespace

int PublishHTML_init(void (*callback)()) {
    return InitWithCallbacks<Controller>(
        [callback](Controller& wizard) { wizard.setCallback(callback); });
}

int PublishHTML_setNewFolderName(const char* name) {
    return ForwardToShared<Controller>(
        -1, [name](Controller& wizard) { return ExportYesNo(wizard.setNewFolderName(name)); });
}

int PublishHTML_setHelpCallback(void (*callback)(int helpId)) {
    return ForwardToShared<Controller>(-1, [callback](Controller& wizard) {
        return ExportYesNo(wizard.setHelpCallback(callback));
    });
}

int PublishHTML_enumerateFolderNames(const char* path) {
    return ForwardToShared<Controller>(
        -1, [path](Controller& wizard) { return ExportYesNo(wizard.enumerateFolderNames(path)); });
}

int PublishHTML_startModal() {
    return ForwardToShared<Controller>(
        -1, [](Controller& wizard) { return ExportYesNo(wizard.startModalLoop()); });
}

int PublishHTML_getControllerError() {
    return ForwardToShared<Controller>(-1,
                                       [](Controller& wizard) { return wizard.getErrorLine(); });
}

CFStringRef PublishHTML_getTemplateFolder() {
    return StringOfShared([](Controller& wizard) { return wizard.getTemplateFolder(); });
}

CFStringRef PublishHTML_getExportDirectory() {
    return StringOfShared([](Controller& wizard) -> CFStringRef {
        CFStringRef directory = wizard.getExportDirectory();
        // The null test comes first so that CFStringToUTF8 gets a real string.
        if (directory == nullptr || !IsOrMakesFolder(CFStringToUTF8(directory))) return nullptr;
        return directory;
    });
}
