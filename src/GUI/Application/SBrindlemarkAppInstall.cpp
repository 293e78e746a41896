// The application's first-launch installation of the graphics of its discs, through the
// install, progress, copy and quit dialogs of the dialog bundle.

#include "GUI/Application/SBrindlemarkApp.h"

#include "GUI/Application/Installation/InstallationMarker.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"

#include <atomic>
#include <memory>
#include <string>

namespace {

constexpr ResIDT kDestinationNameID = 1004;
constexpr int kInstallSpeed = 20;
// The copying thread's failure as a whole: the last the error callback hears of a failed copy.
constexpr int kCopyThreadFailed = 493;

struct Disc {
    const char* prompt;
    const char* sourceFolder;
    int range;
};

constexpr Disc kDiscs[3] = {
    {"Brindlemark will now configure itself for first launch. Please insert CD #1.",
     "/Volumes/Brindlemark Vizovi 3/Graphics", 2056},
    {"Please insert CD #2.", "/Volumes/Brindlemark Content 1/Graphics", 13169},
    {"Please insert CD #3.", "/Volumes/Brindlemark Content 2/Graphics", 31082},
};

using VoidCallback = void (*)();
using ExportWithVoidCallback = int (*)(VoidCallback);
using ExportText = int (*)(const char*);
using ExportNone = int (*)();

// The progress dialog's exports the copying thread's callbacks call, looked up on the main
// thread before the copying starts.
std::atomic<ExportText> sProgressUpdate{nullptr};
std::atomic<ExportNone> sProgressEnd{nullptr};

void Log(SInt32 number) {
    CReportError::ReportError(__FILE__, int(number));
}

template <typename Function> Function Lookup(const char* name) {
    CFBundleRef bundle = SApplicationBundle::Get();
    if (bundle == nullptr) return nullptr;
    CFStringRef text = CFStringCreateWithCString(nullptr, name, kCFStringEncodingMacRoman);
    void* pointer = CFBundleGetFunctionPointerForName(bundle, text);
    CFRelease(text);
    return reinterpret_cast<Function>(pointer);
}

// Calls the export that installs a callback; its failure number when it is missing or fails.
template <typename Callback> void Install(const char* name, Callback callback, int failure) {
    using Export = int (*)(Callback);
    const Export install = Lookup<Export>(name);
    if (install == nullptr || install(callback) != 0) throw int(failure);
}

void Call(const char* name, int failure) {
    const ExportNone call = Lookup<ExportNone>(name);
    if (call == nullptr || call() != 0) throw int(failure);
}

void CallText(const char* name, const char* text, int failure) {
    const ExportText call = Lookup<ExportText>(name);
    if (call == nullptr || call(text) != 0) throw int(failure);
}

void CallInt(const char* name, int value, int failure) {
    using ExportInt = int (*)(int);
    const ExportInt call = Lookup<ExportInt>(name);
    if (call == nullptr || call(value) != 0) throw int(failure);
}

// Runs the work; a thrown number is logged as it is, anything else as `other`. 1, or 0 after a
// failure.
template <typename Work> int Logged(int other, Work&& work) {
    try {
        work();
        return 1;
    } catch (int number) {
        Log(number);
    } catch (...) {
        Log(other);
    }
    return 0;
}

const Disc& DiscOf(int disc, int failure) {
    if (disc < 1 || disc > 3) throw int(failure);
    return kDiscs[disc - 1];
}

} // namespace

void SBrindlemarkApp::CheckInstallation() {
    std::unique_ptr<char[]> path;
    Logged(2453, [&] {
        path.reset(mAppFile.MakePath());
        if (path == nullptr) throw int(2265);
        StringHandle name = GetString(kDestinationNameID);
        if (name == nullptr) LException::Throw(resNotFound, "no destination folder name");
        const std::string folder(reinterpret_cast<const char*>(*name) + 1, (*name)[0]);
        std::string destination = InstallationMarker::Destination(path.get(), folder);
        if (destination.empty()) throw int(2265);

        std::string line;
        if (!InstallationMarker::ReadFirstLine(destination, line)) throw int(kNoMarkerError);
        if (InstallationMarker::NamedFileExists(destination, line)) return;

        for (int disc = 1; disc <= 3; ++disc) {
            for (;;) {
                if (!RunCocoa_InstallCDGraphics(disc)) throw int(2353);
                if (!m_bQuit) break;
                if (!RunCocoa_QuitDialog()) throw int(2363);
                if (m_bQuit) return;
            }
            for (;;) {
                m_nRange = 0;
                if (!PrepareProgressDialog(disc)) throw int(2390);
                if (!RunCocoa_CopyFiles(destination.data(), disc)) throw int(2384);
                if (!RunProgressDialogModal()) throw int(2390);
                Call("CopyFiles_exit", 2402);
                Call("ProgressDialog_exit", 2412);
                if (m_bContinueCopyFiles) break;
                if (!RunCocoa_QuitDialog()) throw int(2427);
                if (m_bQuit) return;
                m_bContinueCopyFiles = true;
            }
        }
    });
}

int SBrindlemarkApp::RunCocoa_InstallCDGraphics(int disc) {
    m_bCocoaUsed = true;
    return Logged(1923, [disc] {
        const Disc& facts = DiscOf(disc, 1790);
        Install("InstallCDGraphics_init", &Default_Callback, 1804);
        static constexpr int kTextFailures[3] = {1822, 1840, 1858};
        CallText("InstallCDGraphics_setTextField", facts.prompt, kTextFailures[disc - 1]);
        CallText("InstallCDGraphics_setSourceFolder", facts.sourceFolder, 1873);
        Install("InstallCDGraphics_setCancelCallback", &InstallCDGraphics_CallbackCancel, 1882);
        if (disc == 1) {
            // The first disc may be in the drive already.
            unsigned char ready = 0;
            if (SBundleHelpers::RunMethod_5(SApplicationBundle::Get(),
                                            CFSTR("InstallCDGraphics_isCDReady"), ready) != 0)
                throw int(1899);
            if (ready != 0) return;
        }
        Call("InstallCDGraphics_startModal", 1911);
    });
}

int SBrindlemarkApp::RunCocoa_CopyFiles(char* destination, int disc) {
    m_bCocoaUsed = true;
    return Logged(2038, [destination, disc] {
        const Disc& facts = DiscOf(disc, 1941);
        Install("CopyFiles_init", &CopyFiles_CallbackError, 1955);
        CallText("CopyFiles_setDestinationFolder", destination, 1966);
        CallText("CopyFiles_setSourceFolder", facts.sourceFolder, 1994);
        Install("CopyFiles_setCallbackUpdate", &CopyFiles_CallbackUpdate, 2004);
        Install("CopyFiles_setCallbackFinish", &CopyFiles_CallbackFinished, 2016);
        sProgressUpdate = Lookup<ExportText>("ProgressDialog_update");
        sProgressEnd = Lookup<ExportNone>("ProgressDialog_endModal");
        Call("CopyFiles_startThread", 2027);
    });
}

int SBrindlemarkApp::PrepareProgressDialog(int disc) {
    m_bCocoaUsed = true;
    return Logged(2195, [disc] {
        Install("ProgressDialog_init", &Default_Callback, 2112);
        CallInt("ProgressDialog_setInstallSpeed", kInstallSpeed, 2128);
        const Disc& facts = DiscOf(disc, 2156);
        CallInt("ProgressDialog_setRange", facts.range, 2162);
        Install("ProgressDialog_setCancelCallback", &ProgressDialog_CallbackCancel, 2173);
    });
}

int SBrindlemarkApp::RunProgressDialogModal() {
    m_bCocoaUsed = true;
    return Logged(2195, [] { Call("ProgressDialog_startModal", 2184); });
}

int SBrindlemarkApp::RunCocoa_ProgressDialog(int disc) {
    return PrepareProgressDialog(disc) && RunProgressDialogModal() ? 1 : 0;
}

int SBrindlemarkApp::RunCocoa_QuitDialog() {
    m_bCocoaUsed = true;
    return Logged(2087, [] {
        Install("QuitDialog_init", &QuitDialog_Callback, 2064);
        Call("QuitDialog_startModal", 2076);
    });
}

void SBrindlemarkApp::Default_Callback() {}

void SBrindlemarkApp::InstallCDGraphics_CallbackCancel() {
    Logged(1599, [] { m_bQuit = true; });
}

void SBrindlemarkApp::ProgressDialog_CallbackCancel() {
    Logged(1619, [] { m_bContinueCopyFiles = false; });
}

void SBrindlemarkApp::QuitDialog_Callback(bool quit) {
    Logged(1707, [quit] { m_bQuit = quit; });
}

void SBrindlemarkApp::CopyFiles_CallbackUpdate(bool* continueCopying, char* text) {
    Logged(1659, [continueCopying, text] {
        ++m_nRange;
        if (continueCopying == nullptr) throw int(1634);
        *continueCopying = m_bContinueCopyFiles;
        if (text != nullptr) {
            const ExportText update = sProgressUpdate;
            if (update == nullptr || update(text) != 0) throw int(1649);
        }
    });
}

void SBrindlemarkApp::CopyFiles_CallbackFinished() {
    Logged(1683, [] {
        const ExportNone end = sProgressEnd;
        if (end == nullptr || end() != 0) throw int(1674);
    });
}

void SBrindlemarkApp::CopyFiles_CallbackError(int error) {
    Log(-error);
    if (error != kCopyThreadFailed) return;
    // A failed copy ends like a cancelled one: the progress dialog's run ends (the bundle
    // hands the end to the main thread) and the installation asks whether to quit.
    m_bContinueCopyFiles = false;
    CopyFiles_CallbackFinished();
}
