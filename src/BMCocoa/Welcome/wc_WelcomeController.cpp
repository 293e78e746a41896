/*
 * Builds the welcome window from its description, runs it in a nested GLib main loop and hands the
 * user's choice to the application object. Construction goes through Build, and the instance
 * becomes the shared controller once that succeeds; button clicks find their target through that
 * shared instance. Actions that choose a task record it and then stop the loop, while help and
 * tutorial leave it running.
 */
#include "BMCocoa/Welcome/wc_WelcomeController.h"

#include "BMCocoa/BMCocoaConstants.h"
#include "BMCocoa/Welcome/wc_WelcomeUIDefinition.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"

#include <gtk/gtk.h>

#include <cstdio>

namespace {

// The path of "Welcome.xml": at the top of the program's resources, else in their "XML".
std::string DefinitionPath() {
    CFBundleRef main = CFBundleGetMainBundle();
    CFURLRef url = CFBundleCopyResourceURL(main, CFSTR("Welcome"), CFSTR("xml"), nullptr);
    if (url == nullptr)
        url = CFBundleCopyResourceURL(main, CFSTR("Welcome"), CFSTR("xml"), CFSTR("XML"));
    const std::string path = CFURLToPath(url);
    CFRelease(url);
    return path;
}

} // namespace

wc_WelcomeController::wc_WelcomeController(wc_IApplication* application) {
    mAppController.Set(application);
    if (!Build()) {
        // No controller stays reachable after a failed start, not even an earlier one.
        releaseSharedController();
        return;
    }
    MakeShared();
}

wc_WelcomeController::~wc_WelcomeController() {
    if (mModalLoop != nullptr) g_main_loop_quit(mModalLoop);
}

bool wc_WelcomeController::Build() {
    if (mAppController.Get() == nullptr || !gtk_init_check(nullptr, nullptr)) return false;
    // The window comes first because employDefinition fills an existing one; 100 by 100 holds
    // until the background picture sets the size.
    mWindow = std::make_unique<wc_WelcomeWindow>(100, 100);
    mWindow->SetWillClose([this] { windowWillClose(); });
    const std::string path = DefinitionPath();
    if (path.empty()) {
        std::fprintf(stderr, "*** Welcome screen failure, Welcome.xml not found in bundle ***\n");
        return false;
    }
    return wc_WelcomeUIDefinition::employDefinition(path, *mWindow);
}

// Needs the window that Build creates. Blocks until stopModal or the will-close callback quits the
// loop; the result is 0 whatever was chosen, so callers read the choice from the application
// object.
int wc_WelcomeController::runModal() {
    GtkWindow* window = mWindow->Window();
    gtk_window_set_modal(window, TRUE);
    mWindow->Show();
    mModalLoop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(mModalLoop);
    g_main_loop_unref(mModalLoop);
    mModalLoop = nullptr;
    return 0;
}

void wc_WelcomeController::stopModal() {
    // Close also quits the loop through windowWillClose, and the second request changes nothing.
    // Close returns early for a hidden window, so the loop is quit here as well.
    if (mModalLoop != nullptr) g_main_loop_quit(mModalLoop);
    mWindow->Close();
}

void wc_WelcomeController::windowWillClose() {
    if (mModalLoop != nullptr) g_main_loop_quit(mModalLoop);
}

void wc_WelcomeController::EndWithTask(wc_IApplication::DO_TASK task) {
    // Recorded before the loop is stopped, so the task is in place when runModal returns.
    if (wc_IApplication* application = mAppController.Get()) application->SetDoTask(task);
    stopModal();
}

void wc_WelcomeController::onDesignFromScratch() {
    EndWithTask(wc_IApplication::kNewBlankProject);
}

void wc_WelcomeController::onUseReadyMade() {
    EndWithTask(wc_IApplication::kNewFromLayout);
}

void wc_WelcomeController::onCloseDialog() {
    EndWithTask(wc_IApplication::kNothing);
}

void wc_WelcomeController::onQuit() {
    EndWithTask(wc_IApplication::kQuit);
}

void wc_WelcomeController::onOpenFile() {
    EndWithTask(wc_IApplication::kOpenFile);
}

void wc_WelcomeController::onTutorial() {
    if (wc_IApplication* application = mAppController.Get())
        application->ShowHelpTopic(CFSTR("tutorial"));
}

void wc_WelcomeController::onHelp() {
    if (wc_IApplication* application = mAppController.Get()) application->ShowHelp(kHelpIDWelcome);
}
