/*
 * Brings the whole application up in a fixed order and takes it down again in its destructor. The
 * members of Parts make the home, the open resource files and the program's file first; the
 * constructor then registers types and pane classes before it builds the application object, its
 * menu bar and the rest. Failures in opening files or finding the program's file abort the
 * process, so no half-built session is handed out.
 */
#include "ProgramSession.h"

#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/SBrindlemarkApp.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Support/TemporaryHome.h"

#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// The application object with the steps of the program's start that main and Run take.
class BenchApp : public SBrindlemarkApp {
public:
    using SBrindlemarkApp::Initialize;
    using SBrindlemarkApp::MakeMenuBar;
    using SBrindlemarkApp::SBrindlemarkApp;
};

SInt16 OpenProgramResources() {
    OSErr err = noErr;
    const SInt16 file =
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
    if (file == -1) std::abort();
    return file;
}

SInt16 NewPreferencesFork() {
    OSErr err = noErr;
    // The callback answers noErr and keeps none of the bytes it is given, so preferences last no
    // longer than the session.
    const SInt16 file = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return noErr; }, &err);
    if (file == -1) std::abort();
    return file;
}

// The program's file in the home, beside its data folder with the fonts folder in it.
MFileSpec ProgramFile(const TemporaryHome& home) {
    const std::filesystem::path program = home.Home() / "brindlemark";
    // The file must exist before FSPathMakeRef is asked for it, as a reference is made to existing
    // items only. The temporary stream closes at the end of the statement.
    std::ofstream(program) << "";
    std::filesystem::create_directories(home.Home() / "Brindlemark Data" / "Fonts");
    FSRef ref{};
    FSSpec spec{};
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(program.c_str()), &ref, nullptr) != noErr ||
        FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr)
        std::abort();
    return MFileSpec(spec);
}

} // namespace

// Members are made in the order declared: home has to stay above programFile, which is built from
// it, and is destroyed last.
struct ProgramSession::Parts {
    TemporaryHome home{"bm-program"};
    SInt16 resources = OpenProgramResources();
    SInt16 preferences = NewPreferencesFork();
    SModelTypeRegistry types;
    MFileSpec programFile = ProgramFile(home);
    std::unique_ptr<BenchApp> application;
};

ProgramSession::ProgramSession() : mParts(std::make_unique<Parts>()) {
    RegisterModelTypes();
    SRegisterPPClasses();
    mParts->application =
        std::make_unique<BenchApp>(mParts->programFile, mParts->programFile, mParts->preferences);
    mParts->application->MakeMenuBar();
    mParts->application->Initialize();
}

ProgramSession::~ProgramSession() {
    // The list counts from 1, so the count is the last document's index: with three open, item 3
    // goes first. The loop relies on a deleted document leaving the list.
    while (LDocument::GetDocumentList().GetCount() != 0)
        delete LDocument::GetDocumentList()[ArrayIndexT(LDocument::GetDocumentList().GetCount())];
    // The application goes while its resource files are still open; the home outlasts this whole
    // body.
    mParts->application.reset();
    delete LMenuBar::GetCurrentMenuBar();
    CReportError::TerminateErrorReporting();
    CloseResFile(mParts->preferences);
    CloseResFile(mParts->resources);
}

SBrindlemarkApp& ProgramSession::Application() {
    return *mParts->application;
}

std::string ProgramSession::ErrorLog() const {
    return mParts->home.ErrorLogText();
}
