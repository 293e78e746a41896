// The program's entry point: reads the command line (the files to open), opens the display,
// checks the platform, makes sure the data and preferences folders and files exist, binds the
// dialog bundle, runs the application and tears everything down in the reverse order. Every early
// end returns non-zero with its reason on standard error (and in the error log while logging is
// on); no exception leaves main.

#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"
#include "GUI/Application/DialogBundle/BindDialogBundle.h"
#include "GUI/Application/ErrorReporter/SErrorReporter.h"
#include "GUI/Application/Preferences/MovedAsideNotice.h"
#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/PrefsFiles/PrefsFiles.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/SBrindlemarkApp.h"
#include "GUI/Application/Startup/CommandLine.h"
#include "GUI/Application/Startup/HelpBook.h"
#include "GUI/Application/Startup/StartupChecks.h"
#include "GUI/Application/Startup/StartupFolders.h"
#include "GUI/FileCommands/ExceptionHandlers/SMemoryExceptionHandler.h"
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"
#include "GUI/FileCommands/OpenCommand/SDesktopHandOver.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Utility/SDialogHandler.h"
#include "GUI/Utility/SWindowPosition.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LGrowZone.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Toolbox/MC2PStr.h"
#include "Toolbox/MFileSpec.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr OSType kSignature = FourCC("BMrk");
constexpr const char* kResourceFileName = "Brindlemark.rsrc";
constexpr SInt16 kDataFolderNameID = 1006;
constexpr SInt16 kPrefsTexts = 1000;
constexpr SInt8 kReadWrite = 3;
constexpr UInt32 kHelpBookNotRegistered = 889;
constexpr UInt32 kHelpViewerFailed = 893;

// An early end: the reason on standard error and in the error log; main's status.
int Fail(const char* reason, int number) {
    std::fprintf(stderr, "Brindlemark: %s (error %d)\n", reason, number);
    CReportError::ReportError(reason, __FILE__, number);
    return number > 0 && number < 256 ? number : 1;
}

std::string PascalText(const unsigned char* text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

bool MakeSpec(SInt16 vRefNum, SInt32 dirID, const std::string& name, FSSpec& spec) {
    Str255 pname;
    pname[0] = UInt8(name.size() > 63 ? 63 : name.size());
    name.copy(reinterpret_cast<char*>(pname + 1), pname[0]);
    const OSErr err = FSMakeFSSpec(vRefNum, dirID, pname, &spec);
    return err == noErr || err == fnfErr;
}

// The calendar's day and month names, from the program's string lists (the system keeps no
// international resource of its own here).
void LoadCalendarTexts() {
    constexpr SInt16 kDayNames = 1007;
    constexpr SInt16 kMonthNames = 1008;
    Str255 name;
    for (UInt32 day = 0; day < 7; ++day) {
        GetIndString(name, kDayNames, SInt16(day + 1));
        SQuilloryModel::SetCalendarDayText(SQuilloryModel::Weekday(day), PascalText(name).c_str());
    }
    for (UInt32 month = 0; month < 12; ++month) {
        GetIndString(name, kMonthNames, SInt16(month + 1));
        SQuilloryModel::SetCalendarMonthText(SQuilloryModel::Month(month),
                                             PascalText(name).c_str());
    }
}

// The preferences file could not be made or opened: the user is told before the program ends.
void TellPrefsFileFailure(OSErr result, const std::string& folder, const std::string& file) {
    constexpr SInt16 kPrefsFileAlert = 1013;
    MC2PStr message(("Failed to open preferences file. The application will now exit. Error = " +
                     std::to_string(result))
                        .c_str());
    MC2PStr explanation(("Folder = " + folder + "\n\rFile = " + file).c_str());
    ParamText(message, explanation, nullptr, nullptr);
    StopAlert(kPrefsFileAlert, nullptr);
}

// What the framework keeps for the whole run, released once the application object is gone.
void TearDownFramework() {
    delete LMenuBar::GetCurrentMenuBar();
    LPeriodical::DeleteIdlerAndRepeaterQueues();
    LModelObject::DestroyLazyList();
    URegistrar::DisposeClassTable();
}

// The files of the command line the program opens at launch; those that name no file are said
// on standard error.
std::vector<FSSpec> LaunchFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> missing;
    std::vector<FSSpec> files = FilesToOpen(paths, missing);
    for (const std::string& path : missing)
        std::fprintf(stderr, "Brindlemark: \"%s\" names no file to open\n", path.c_str());
    return files;
}

// The run after the platform is checked and the error reporter exists.
int StartAndRun(const std::string& exe, const std::vector<std::string>& paths, bool print) {
    const std::string appFolder = PathNames::Parent(exe);
    SModelTypeRegistry registry;
    RegisterModelTypes();
    MFileSpec::sDefaultCreator = kSignature;
    if (const SModelType* type = registry.GetDefaultType())
        MFileSpec::sDefaultFileType = type->GetFileType();

    SRegisterPPClasses();
    LoadCalendarTexts();

    // The data folder beside the program.
    StringHandle dataName = GetString(kDataFolderNameID);
    if (dataName == nullptr || *dataName == nullptr)
        return Fail("the data folder's name is missing from the program's resources", 4);
    const std::string dataPath = PathNames::Join(appFolder, PascalText(*dataName));
    SInt16 dataVol = 0;
    SInt32 dataDir = 0;
    if (OSErr made = EnsureFolder(dataPath, 0755, dataVol, dataDir); made != noErr)
        return Fail(("the data folder cannot be created: " + dataPath).c_str(), made);

    // The preferences folder, the user's alone.
    SInt16 prefVol = 0;
    SInt32 prefParent = 0;
    if (OSErr found =
            FindFolder(kOnSystemDisk, kPreferencesFolderType, kCreateFolder, &prefVol, &prefParent);
        found != noErr)
        return Fail("the preferences folder cannot be found", found);
    std::string prefParentPath;
    Str255 item;
    GetIndString(item, kPrefsTexts, 1);
    const std::string prefsName = PascalText(item);
    int status = 0;
    Catalog::Get().FolderPath(prefVol, prefParent, prefParentPath);
    SInt16 prefsVol = 0;
    SInt32 prefsDir = 0;
    const std::string prefsPath = PathNames::Join(prefParentPath, prefsName);
    if (OSErr made = EnsureFolder(prefsPath, 0700, prefsVol, prefsDir); made != noErr)
        return Fail(("the preferences folder cannot be created: " + prefsPath).c_str(), made);

    int bundleFailure = 0;
    CFBundleRef bundle = BindDialogBundle(kDialogBundleName, bundleFailure);
    if (bundle == nullptr) return Fail("the dialog bundle is missing", bundleFailure);

    FSSpec prefsSpec;
    GetIndString(item, kPrefsTexts, 2);
    MakeSpec(prefsVol, prefsDir, PascalText(item), prefsSpec);
    std::vector<std::string> keptAside;
    const PrefsFileResult prefs = CreatePrefsFile(MFileSpec(prefsSpec), kSignature);
    if (prefs.result != noErr) {
        TellPrefsFileFailure(prefs.result, prefsName, PascalText(item));
        return Fail(("Failed to open preferences file. Folder = " + prefsPath).c_str(),
                    prefs.result);
    }
    if (prefs.movedAside) keptAside.push_back(PascalText(prefs.asideName));
    const SInt16 prefsFile = FSpOpenResFile(&prefsSpec, kReadWrite);
    if (prefsFile == -1) return Fail("Failed to open preferences file.", ResError());
    AddPrefsFinderWarning(prefsFile);
    SWindowPosition::SetDefaultResFile(prefsFile);
    SDialogHandler::SetDefaultResFile(prefsFile);

    FSSpec effectsSpec;
    GetIndString(item, kPrefsTexts, 4);
    MakeSpec(prefsVol, prefsDir, PascalText(item), effectsSpec);
    SInt16 effectsFile = -1;
    const PrefsFileResult effects = CreatePrefsFile(MFileSpec(effectsSpec), kSignature);
    if (effects.movedAside) keptAside.push_back(PascalText(effects.asideName));
    if (effects.result == noErr) effectsFile = FSpOpenResFile(&effectsSpec, kReadWrite);
    if (effectsFile == -1) {
        CReportError::ReportError("the effects file cannot be opened", __FILE__, __LINE__);
    } else {
        AddPrefsFinderWarning(effectsFile);
        SCustomizeDialog::SetEffectsFile(effectsFile);
    }
    UseResFile(prefsFile);
    // Damaged files were kept under new names: said on standard error and, once, to the user.
    for (const std::string& kept : keptAside)
        std::fprintf(stderr, "Brindlemark: a damaged settings file was kept as \"%s\"\n",
                     kept.c_str());
    TellMovedAside(keptAside);

    // The help pages in the data folder; start-up goes on without them.
    long helpResult = 0;
    if (!RegisterHelpBook(helpResult, PascalText(*dataName)))
        CReportError::ReportError(__FILE__, __LINE__, kHelpBookNotRegistered);
    if (helpResult != 0) CReportError::ReportError(__FILE__, __LINE__, kHelpViewerFailed);
    // The help book the Help menu and the help anchors open, as the bundle names it.
    CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                         CFSTR("Brindlemark Help"));

    SInt16 appVol = 0;
    SInt32 appDir = 0;
    FSSpec appSpec{};
    FSSpec prefsFolderSpec{};
    if (Catalog::Get().FolderID(appFolder, appVol, appDir) != noErr ||
        !MakeSpec(appVol, appDir, PathNames::Base(exe), appSpec) ||
        !MakeSpec(prefVol, prefParent, prefsName, prefsFolderSpec)) {
        status = Fail("the program's folders cannot be named", 6);
    } else {
        const MFileSpec appFile(appSpec);
        const MFileSpec prefsFolder(prefsFolderSpec);
        SPreferences preferences(SPreferences::kPreferencesID, prefsFile);
        SBMLayoutCollection layouts(appFile, SLayoutCollection::kLayouts);
        SBMLayoutCollection blanks(appFile, SLayoutCollection::kBlanks);
        // Whether the user has a music library to insert playlists from, asked once.
        SITunesParser::g_bITunesExists = SITunesParser::ITunesXMLExists();
        {
            // The application object runs the event loop until the user quits.
            SBrindlemarkApp::mCocoaBundleRef = bundle;
            SBrindlemarkApp app(appFile, prefsFolder, prefsFile);
            app.SetLaunchDocuments(LaunchFiles(paths), print);
            app.Run();
        }
        TearDownFramework();
    }

    if (effectsFile != -1) {
        SCustomizeDialog::SetEffectsFile(-1);
        CloseResFile(effectsFile);
    }
    CloseResFile(prefsFile);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = ParseCommandLine(argc, argv);
        if (!line.error.empty()) {
            std::fprintf(stderr, "Brindlemark: %s\nUsage: brindlemark [--print] [--] [FILE...]\n",
                         line.error.c_str());
            return 2;
        }
        if (!WindowsOpenDisplay()) {
            std::fprintf(stderr, "Brindlemark: no display could be opened (is DISPLAY set?)\n");
            return 1;
        }
        if (GetCurrentKeyModifiers() == shiftKey) CReportError::InitErrorReporting();
        // A write to a closed pipe fails with EPIPE instead of ending the program.
        std::signal(SIGPIPE, SIG_IGN);
        SetCurrentProcessSignature(kSignature);
        // Open-documents events for other applications are handed to the desktop.
        SDesktopHandOver::Install();

        std::string exe;
        ProcessSerialNumber self = {0, kCurrentProcess};
        if (GetProcessExecutablePath(&self, exe) != noErr)
            return Fail("the program's own file cannot be named", 2);
        const std::string appFolder = PathNames::Parent(exe);
        // The application's own resources lie beside the program; the alerts need them.
        OSErr err = noErr;
        const std::string resources = PathNames::Join(appFolder, kResourceFileName);
        const SInt16 appResFile =
            MacResources::OpenResourceFile(resources, MacResources::kReadPermission, &err);
        if (appResFile == -1)
            return Fail(("the program's resources cannot be read: " + resources).c_str(), 3);

        static LGrowZone* growZone = new LGrowZone(20000);
        (void)growZone;
        int status = 0;
        {
            SMemoryExceptionHandler memoryHandler(1030, FourCC("Estr"));
            SErrorReporter errorReporter(1060, 8192);
            status = MeetsPlatformSpec() ? StartAndRun(exe, line.files, line.print)
                                         : Fail("the platform does not meet the requirements", 5);
        }
        CloseResFile(appResFile);
        return status;
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    } catch (...) {
        return Fail("start-up failed", 1);
    }
}
