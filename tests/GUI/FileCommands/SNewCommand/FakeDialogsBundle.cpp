// A stand-in for the dialog bundle with the exports the New and About commands call. It keeps
// the objects it is given as the real bundle does (retained while its dialog lives, released
// after), answers what the test's script says and records what it saw.

#include "GUI/FileCommands/SNewCommand/FakeDialogs.h"

#include <cstring>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

using FakeDialogs::Script;

FAKE_EXPORT Script FakeDialogs_script;
Script FakeDialogs_script;

namespace {

wc_IApplication* gWelcome = nullptr;
cp_IApplication* gChooser = nullptr;

} // namespace

FAKE_EXPORT int Welcome_init(wc_IApplication* application) {
    ++FakeDialogs_script.welcomeInits;
    if (FakeDialogs_script.welcomeInit != 0) return FakeDialogs_script.welcomeInit;
    application->Retain();
    gWelcome = application;
    return 0;
}

FAKE_EXPORT int Welcome_startModal() {
    ++FakeDialogs_script.welcomeRuns;
    if (FakeDialogs_script.welcomeRun != 0 || gWelcome == nullptr) return -1;
    gWelcome->SetDoTask(wc_IApplication::DO_TASK(FakeDialogs_script.welcomeTask));
    gWelcome->Release();
    gWelcome = nullptr;
    return 0;
}

FAKE_EXPORT int ChooseProject_init(cp_IApplication* application) {
    ++FakeDialogs_script.chooserInits;
    if (FakeDialogs_script.chooserInit != 0) return FakeDialogs_script.chooserInit;
    application->Retain();
    gChooser = application;
    return 0;
}

FAKE_EXPORT int ChooseProject_startModal() {
    ++FakeDialogs_script.chooserRuns;
    if (FakeDialogs_script.chooserRun != 0 || gChooser == nullptr) return -1;
    if (FakeDialogs_script.whileChooserRuns != nullptr)
        FakeDialogs_script.whileChooserRuns(gChooser);
    gChooser->Release();
    gChooser = nullptr;
    return 0;
}

FAKE_EXPORT int AboutBox_init(void (*callback)()) {
    ++FakeDialogs_script.aboutInits;
    FakeDialogs_script.aboutCallback = callback;
    return FakeDialogs_script.aboutInit;
}

FAKE_EXPORT int AboutBox_setApplicationVersion(const char* version) {
    std::strncpy(FakeDialogs_script.version, version, sizeof FakeDialogs_script.version - 1);
    return FakeDialogs_script.aboutSetVersion;
}

FAKE_EXPORT int AboutBox_startModal() {
    ++FakeDialogs_script.aboutRuns;
    if (FakeDialogs_script.aboutRun != 0) return FakeDialogs_script.aboutRun;
    if (FakeDialogs_script.aboutEndsWithOK && FakeDialogs_script.aboutCallback != nullptr)
        FakeDialogs_script.aboutCallback();
    return 0;
}

FAKE_EXPORT int AboutBox_getControllerError() {
    return FakeDialogs_script.aboutControllerError;
}
