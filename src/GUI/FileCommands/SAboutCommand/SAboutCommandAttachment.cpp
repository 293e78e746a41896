/*
 * Runs the about box of a separate bundle, whose functions are reached by name. The command finds
 * the bundle, initializes it with the callback, hands over the version text and then starts the
 * modal box; a step found to fail throws its number, which skips the rest. Guard turns that number
 * into a log line.
 */
#include "GUI/FileCommands/SAboutCommand/SAboutCommandAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/SAboutCommand/AboutCommandErrors.h"
#include "GUI/FileCommands/SAboutCommand/ApplicationVersion.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"

#include <cstring>

namespace {

using namespace AboutCommandErrors;

constexpr std::size_t kVersionBuffer = 256;

using InitFunction = int (*)(void (*)());

// Ends exceptions from the work here, so that those in the callback do not pass into the bundle
// code that called it. The number given as other is logged for anything thrown that is not an int.
template <class Work> void Guard(int other, Work&& work) {
    try {
        work();
    } catch (int number) {
        Report(number);
    } catch (...) {
        Report(other);
    }
}

} // namespace

SAboutCommandAttachment::SAboutCommandAttachment(LCommander* commander, CommandT command)
    : SAppCommandAttachment(command, commander) {}

void SAboutCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.enabled != nullptr) *status.enabled = true;
}

void SAboutCommandAttachment::ExecuteCommand(SInt32 /*param*/) {
    Guard(kCommandOther, [] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw int(kNoBundle);
        // The lookup returns an untyped pointer, so InitFunction must match the bundle's function
        // exactly.
        auto init = reinterpret_cast<InitFunction>(
            CFBundleGetFunctionPointerForName(bundle, CFSTR("AboutBox_init")));
        if (init == nullptr) throw int(kNoInit);
        init(AboutBoxCallBack);
        char version[kVersionBuffer];
        // Cleared first because GetApplicationVersion can succeed without writing; the text is
        // then empty rather than undefined.
        std::memset(version, 0, sizeof version);
        if (!GetApplicationVersion(version, sizeof version)) throw int(kNoVersion);
        if (SBundleHelpers::RunMethod_6(bundle, CFSTR("AboutBox_setApplicationVersion"), version) !=
            0)
            throw int(kSetVersion);
        if (SBundleHelpers::RunMethod_0(bundle, CFSTR("AboutBox_startModal")) != 0) throw int(kRun);
    });
}

void AboutBoxCallBack() {
    Guard(kCallbackOther, [] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw int(kCallbackNoBundle);
        int line = -1;
        if (SBundleHelpers::RunMethod_1(bundle, CFSTR("AboutBox_getControllerError"), line) != 0)
            throw int(kCallbackNoError);
        // A line of -1 means that the controller had no failure to log.
        if (line != -1) CReportError::ReportError(kControllerSource, line);
    });
}
