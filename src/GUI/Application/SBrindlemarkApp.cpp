#include "GUI/Application/SBrindlemarkApp.h"

#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/Preferences/SPreferencesModelObject.h"
#include "GUI/Application/SToggleWindowCommandAttachment.h"
#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/EditCommands/Clipboard/ClipboardEvents.h"
#include "GUI/EditCommands/SPreferencesCommandAttachment.h"
#include "GUI/EditCommands/SPreferencesEventHandler.h"
#include "GUI/FileCommands/ImportCommand/ImportEvent.h"

#include "GUI/Application/AppleEvents/SAppearanceListener.h"
#include "GUI/Application/AppleEvents/SDisplayManagerListener.h"
#include "GUI/Application/ErrorReporter/SErrorReporter.h"
#include "GUI/Application/Menus/SPseudoMenu.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/Startup/StartupChecks.h"
#include "GUI/Attachments/Mouse/SContextualMenuAttachment.h"
#include "GUI/Attachments/Mouse/SMouseAttachment.h"
#include "GUI/Attachments/Status/SiteCaptions.h"
#include "GUI/Attachments/TutorialTips/STutorialTipsCommand.h"
#include "GUI/Document/CommandTable/SDocCommandTable.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/Mail/SMailer.h"
#include "GUI/FileCommands/OpenCommand/SOpenCommandAttachment.h"
#include "GUI/FileCommands/PageDrawer/PageDrawerInstall.h"
#include "GUI/FileCommands/PrintCommands/SPrintPreviewCommandAttachment.h"
#include "GUI/FileCommands/PublishHTML/SPublishHTMLAttachment.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/FileCommands/SAboutCommand/SAboutCommandAttachment.h"
#include "GUI/FileCommands/SAboutCommand/SVisitURLCommandAttachment.h"
#include "GUI/FileCommands/SNewCommand/SNewCommandAttachment.h"
#include "GUI/FileCommands/SViewErrorlogCommand/ErrorLogMenu.h"
#include "GUI/FileCommands/SmallCommands/SPlaySoundsCommandAttachment.h"
#include "GUI/FontCommands/Commands/SFontScriptingProperties.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTaskQueue.h"
#include "GUI/GraphicsTable/DrawingTasks/SThread.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicDiskAttachment.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/MacVantrel/PictureImporters.h"
#include "GUI/MacVantrel/SGlyphMan.h"
#include "GUI/ObjectCommands/DockCommand/SDockWindowCommandAttachment.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/DialogMenu/SDialogMenu.h"
#include "GUI/Panes/MergeSource/SMergeDisconnectedDialog.h"
#include "GUI/Panes/TextInspector/STextInspector.h"
#include "GUI/Printing/LayoutEngines/PrintingEngines.h"
#include "GUI/Printing/PreviewDialog/SPrintPreviewDialog.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/ScriptCommands/ScriptsMenu.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/SDialogHandler.h"
#include "GUI/WindowCommands/SWindowCommandAttachment.h"
#include "GUI/WindowCommands/SWindowRegistry.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Menus/HelpMenu.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Platform/Text/TextUtils.h"
#include "Platform/Windows/DesktopAppearance.h"
#include "Platform/Windows/Windows.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MPSN.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

MFileSpec* SBrindlemarkApp::sDataFolder = nullptr;
SInt16 SBrindlemarkApp::sPrefsFile = -1;
bool SBrindlemarkApp::sNewOnStartup = false;
std::atomic<bool> SBrindlemarkApp::m_bCocoaUsed{false};
void* SBrindlemarkApp::mCocoaBundleRef = nullptr;
std::atomic<bool> SBrindlemarkApp::m_bContinueCopyFiles{true};
std::atomic<bool> SBrindlemarkApp::m_bQuit{false};
std::atomic<SInt32> SBrindlemarkApp::m_nRange{0};

namespace {

constexpr ResIDT kMenuBarID = 128;
// The program's status when it ends because its fonts cannot be loaded.
constexpr int kFontsFailedStatus = 3;
constexpr ResIDT kWindowMenuID = 145;
constexpr ResIDT kRecentMenuID = 148;
constexpr ResIDT kSelectSpecialMenuID = 149;
constexpr ResIDT kSendMenuID = 150;
constexpr ResIDT kEffectMenuID = 142;
constexpr ResIDT kShapeMenuID = 143;
constexpr ResIDT kAlignMenuID = 146;
constexpr ResIDT kColorMenuID = 140;
constexpr ResIDT kHelpItemsMenuID = 1139;
constexpr ResIDT kWebAddressesID = 1311;
constexpr SInt16 kHelpWebAddressIndex = 3;
constexpr UInt32 kRecentCount = 6;
constexpr CommandT kRecentCommand = 1134;
constexpr CommandT kWindowMenuCommand = 3040;
constexpr ResIDT kDataFolderNameID = 1006;
constexpr ResIDT kDataFoldersListID = 1006;
constexpr SInt16 kPostScriptFolderIndex = 1;
constexpr EventMask kSplashEventMask = 0xFBFF;
constexpr ResIDT kMailFolderNameID = 1171;
constexpr ResIDT kMailHandlerNameID = 1172;
constexpr SInt32 kNoMailerError = 1287;
// The application's own display-changed event (its event table gives it ae_DisplayChanged).
constexpr AEEventClass kBrindlemarkEventClass = 'BMrk';
constexpr AEEventID kDisplayChangedEventID = 'dspl';

SBrindlemarkApp::TeardownObserver sTeardownObserver = nullptr;

void Tell(const char* step) {
    if (sTeardownObserver) sTeardownObserver(step);
}

// The error number of the failure being handled, and whether it is shown to the user (the
// framework's exception and long numbers) or only logged (int numbers and the rest).
struct Failure {
    SInt32 code = 0;
    bool shown = false;
};

Failure CurrentFailure() {
    try {
        throw;
    } catch (const LException& e) {
        return {e.GetErrorCode(), true};
    } catch (long code) {
        return {SInt32(code), true};
    } catch (int code) {
        return {code, false};
    } catch (...) {
        return {};
    }
}

// The name of a folder from its 'STR ' resource, cut to the 63 characters a name may have;
// empty when there is none.
void FolderName(ResIDT id, Str255 name) {
    name[0] = 0;
    if (StringHandle text = GetString(id)) {
        const UInt8 length = std::min<UInt8>((*text)[0], 63);
        std::copy_n(*text + 1, length, name + 1);
        name[0] = length;
    }
}

void LogNumber(SInt32 code) {
    CReportError::ReportError(__FILE__, __LINE__, UInt32(code));
}

// The end of the program when its fonts cannot be loaded: at once, with a failure's status,
// saving nothing (the preferences were not restored yet).
[[noreturn]] void QuitForFonts() {
    std::fflush(nullptr);
    std::_Exit(kFontsFailedStatus);
}

// A change of the desktop's look reaches the application as its own appearance event, sent to
// itself: the theme's as 'appr' 'thme' (5001), the interface font's, which is the views font,
// as 'appr' 'vfnt' (5004). A failure to send it is logged.
void SendAppearanceChanged(DesktopAppearanceChange change) {
    try {
        const MAEAddressDesc self{MPSN(kCurrentProcess)};
        const MAppleEvent event('appr', change == DesktopAppearanceChange::Theme ? 'thme' : 'vfnt',
                                self, kAutoGenerateReturnID, kAnyTransactionID);
        event.Send(kAENoReply);
    } catch (...) {
        LogNumber(CurrentFailure().code);
    }
}

} // namespace

SBrindlemarkApp::SBrindlemarkApp(const MFileSpec& appFile, const MFileSpec& prefsFolder,
                                 SInt16 prefsFile)
    : mAppFile(appFile), mPrefsFolder(prefsFolder), mPrefsFile(prefsFile),
      mVexLib(std::make_unique<SVexLib>()), mGraphicRegistry(nullptr), mFileRegistry(nullptr),
      mFontRegistry(nullptr), mEffectRegistry(nullptr), mColorRegistry(nullptr),
      mShapeRegistry(nullptr), mWindowRegistry(nullptr), mPrintRegistry(nullptr), mMailer(nullptr) {
    sPrefsFile = prefsFile;
    // The menu layout is the classic one here, so the sleep stays the framework's and the
    // repeaters keep running while no event comes.
    m_bContinueCopyFiles = true;
    m_bQuit = false;
    m_bCocoaUsed = false;
    SetFailureReporter(ReportLoopFailure);
    // The commands below the application object reach the dialog bundle through this.
    SApplicationBundle::InstallSource([] { return static_cast<CFBundleRef>(mCocoaBundleRef); });
    // The font registry finds the fonts in the data folder.
    SFontRegistry::SetDataFolderSource([]() -> const MFileSpec* { return sDataFolder; });
    // and Publish as HTML its templates.
    SPublishHTMLAttachment::SetDataFolderSource([]() -> const MFileSpec* { return sDataFolder; });
    SFontRegistry::SetQuitAtOnce(QuitForFonts);
    // The preferences object reaches the start-up flag here.
    SPreferencesModelObject::InstallNewOnStartup([] { return sNewOnStartup; },
                                                 [](bool on) { sNewOnStartup = on; });
    // Every project document installs the program's commands on its canvas.
    SQuilloryDoc::InstallCommandTable(&SDocCommandTable::Install);
    // and registers the clipboard's and the import's event handlers.
    SQuilloryDoc::InstallDocumentEvents([](SQuilloryDoc& doc, SAppleEventDispatcher& events) {
        ClipboardEvents::Add(doc, events);
        ImportEvent::Add(doc, events);
    });
    // Scripts reach the documents' panels, their sites and selection as objects.
    SPanelModelObject::InstallInDocuments();
    // Each project type prints through its print layout engine.
    InstallPrintingEngines();
    // and the selection's point size and a site's font as the font commands' properties.
    FontScripting::Install();
    // A project whose merge data file is missing asks for another one.
    InstallMergeSourceDialogs();
    // The page setup, print and print preview commands ask whether the program can print.
    SPrintPreviewCommandAttachment::InstallPrinterCheck(&ValidPrinter);
    // and shows its sheets in the preview dialog.
    SQuilloryDoc::InstallPreviewDialog(&SPrintPreviewDialog::Preview);
    // Every project window's captions follow the selected site.
    InstallSiteCaptions();
    // and every project window has its page drawer.
    PageDrawers::Install();
}

SBrindlemarkApp::~SBrindlemarkApp() {
    // Display and appearance changes are no longer the application's to hear.
    WindowsSetDisplayChangedHook(nullptr);
    WindowsSetDesktopAppearanceHook(nullptr);
    // No drawing task runs on into what the rest of the teardown releases.
    Tell("drawing queue");
    EndDrawingQueue();
    // The preferences and the glyph cache first; their failures must not stop the rest. The
    // preferences keep the stored record when they were never restored.
    Tell("preferences");
    try {
        if (SPreferences* preferences = SPreferences::ThePreferences()) {
            preferences->Kept().newOnStartup = sNewOnStartup ? 1 : 0;
            preferences->Kept().playSounds = SPlaySoundsCommandAttachment::GetPlaySounds() ? 1 : 0;
            preferences->Save();
        }
    } catch (...) {
    }
    DeleteInspectors();
    Tell("glyph cache");
    try {
        SGlyphMan::CloseGlobals();
    } catch (...) {
    }
    // The registries in the reverse order of their making (the last reference deletes each).
    const auto release = [](const char* step, auto& registry) {
        Tell(step);
        registry = nullptr;
    };
    Tell("mailer");
    release("print registry", mPrintRegistry);
    release("window registry", mWindowRegistry);
    release("shape registry", mShapeRegistry);
    release("colour registry", mColorRegistry);
    release("effect registry", mEffectRegistry);
    release("font registry", mFontRegistry);
    release("file registry", mFileRegistry);
    release("graphic registry", mGraphicRegistry);
    Tell("drawing library");
    mVexLib.reset();
    mPaletteWindows.clear();
    if (sPrefsFile == mPrefsFile) sPrefsFile = -1;
    SetFailureReporter(nullptr);
    SApplicationBundle::InstallSource(nullptr);
    SFontRegistry::SetDataFolderSource(nullptr);
    SPublishHTMLAttachment::SetDataFolderSource(nullptr);
    SFontRegistry::SetQuitAtOnce(nullptr);
    SPreferencesModelObject::InstallNewOnStartup(nullptr, nullptr);
    SQuilloryDoc::InstallCommandTable(nullptr);
    SQuilloryDoc::InstallDocumentEvents(nullptr);
    SQuilloryDoc::InstallPanelModels({});
    FontScripting::Remove();
    RemoveMergeSourceDialogs();
    SPrintPreviewCommandAttachment::InstallPrinterCheck(nullptr);
    SQuilloryDoc::InstallPreviewDialog(nullptr);
    RemoveSiteCaptions();
    PageDrawers::Remove();
}

void SBrindlemarkApp::SendDisplayChanged() {
    try {
        const MAEAddressDesc self{MPSN(kCurrentProcess)};
        const MAppleEvent event(kBrindlemarkEventClass, kDisplayChangedEventID, self,
                                kAutoGenerateReturnID, kAnyTransactionID);
        event.Send(kAENoReply);
    } catch (...) {
        LogNumber(CurrentFailure().code);
    }
}

SInt16 SBrindlemarkApp::GetCurResFile() {
    return sPrefsFile;
}

void SBrindlemarkApp::SetTeardownObserver(TeardownObserver observer) {
    sTeardownObserver = observer;
}

void SBrindlemarkApp::ReportLoopFailure(SInt32 code, const char* what) {
    // Called while the failure is being handled, so it can be looked at again.
    Failure failure;
    try {
        failure = CurrentFailure();
    } catch (...) {
    }
    if (failure.code == 0) failure.code = code;
    if (failure.shown && SErrorReporter::Reporter()) {
        SErrorReporter::Reporter()->ReportError(failure.code);
        return;
    }
    if (failure.code != 0) {
        LogNumber(failure.code);
        return;
    }
    CReportError::ReportError(what ? what : "unknown failure", __FILE__, __LINE__);
}

void SBrindlemarkApp::MakeMenuBar() {
    auto* menuBar = new LMenuBar(kMenuBarID);
    menuBar->InstallMenu(new LMenu(kRecentMenuID), hierMenu);
    menuBar->InstallMenu(new LMenu(kSelectSpecialMenuID), hierMenu);
    menuBar->InstallMenu(new LMenu(kSendMenuID), hierMenu);
    // The Object menu's submenus: Effect, Shape, Align Text and Colors.
    for (ResIDT submenu : {kEffectMenuID, kShapeMenuID, kAlignMenuID, kColorMenuID})
        menuBar->InstallMenu(new LMenu(submenu), hierMenu);
    InstallScriptsMenu(*menuBar, *this, mAppFile);
    AppendErrorLogMenu(*menuBar, this);

    // The program's items of the system's Help menu: after the system's own, the Tutorial, the
    // Tips and the items of menu 1139 (text, command key, mark, icon and style each), reached
    // through the synthetic commands of the Help menu's items.
    MenuRef help = nullptr;
    if (HMGetHelpMenu(&help, nullptr) != noErr || help == nullptr) return;
    const SInt16 systemItems = CountMenuItems(help);
    if (MenuRef items = GetMenu(kHelpItemsMenuID)) {
        for (SInt16 item = 1, count = CountMenuItems(items); item <= count; ++item) {
            Str255 text;
            GetMenuItemText(items, MenuItemIndex(item), text);
            AppendMenuItemText(help, text);
            const auto added = MenuItemIndex(CountMenuItems(help));
            SInt16 key = 0, mark = 0, icon = 0;
            Style style = normal;
            GetItemCmd(items, MenuItemIndex(item), &key);
            GetItemMark(items, MenuItemIndex(item), &mark);
            GetItemIcon(items, MenuItemIndex(item), &icon);
            GetItemStyle(items, MenuItemIndex(item), &style);
            SetItemCmd(help, added, key);
            SetItemMark(help, added, mark);
            SetItemIcon(help, added, icon);
            SetItemStyle(help, added, style);
        }
    }
    static const UInt8 kTutorial[] = {8, 'T', 'u', 't', 'o', 'r', 'i', 'a', 'l'};
    static const UInt8 kTips[] = {16,  'T', 'i', 'p', 's', ' ', '&', ' ', 'S',
                                  'h', 'o', 'r', 't', 'c', 'u', 't', 's'};
    InsertMenuItem(help, kTutorial, MenuItemIndex(systemItems));
    InsertMenuItem(help, kTips, MenuItemIndex(systemItems + 1));
    auto command = [&](SInt16 offset) {
        return LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, SInt16(systemItems + offset));
    };
    new STutorialCommandAttachment(command(1), this);
    new STipsCommandAttachment(command(2), this);
    Str255 address = {};
    GetIndString(address, kWebAddressesID, kHelpWebAddressIndex);
    new SVisitURLCommandAttachment(command(3), this, address);
}

void SBrindlemarkApp::Initialize() {
    try {
        InitializeSteps();
    } catch (...) {
        const Failure failure = CurrentFailure();
        if (failure.shown && SErrorReporter::Reporter())
            SErrorReporter::Reporter()->ReportError(failure.code);
        else
            LogNumber(failure.code);
        DoQuit(kAENo);
        throw;
    }
}

void SBrindlemarkApp::StartDrawingQueue() {
    if (mDrawingQueue) return;
    mDrawingQueue = std::make_unique<SDrawingTaskQueue>();
    mDrawingThread = std::make_unique<SThread>(mDrawingQueue.get(), kDrawingThreadStack,
                                               LThread::threadOption_Default, nullptr);
    mDrawingThread->Resume();
}

void SBrindlemarkApp::EndDrawingQueue() {
    if (!mDrawingQueue) return;
    if (SDrawingTask* running = mDrawingQueue->GetCurrentTask()) {
        running->Abort();
        while (mDrawingQueue->GetCurrentTask() != nullptr)
            mDrawingQueue->YieldToDrawing();
    }
    mDrawingThread.reset();
    mDrawingQueue.reset();
}

void SBrindlemarkApp::InitializeSteps() {
    // The drawing library's session is there since construction.
    StartDrawingQueue();
    // The application's own events by number. Without the table the program still runs; only
    // those events (the Preferences command's among them) go unhandled, which the log tells.
    try {
        UAppleEventsMgr::AddEventTable(kEventTableID);
    } catch (...) {
        LogNumber(CurrentFailure().code);
    }
    WindowsSetDisplayChangedHook(SendDisplayChanged);
    WindowsSetDesktopAppearanceHook(SendAppearanceChanged);

    mFileRegistry = new SFileRegistry(1001);

    // The data folder beside the application. It outlives the application object, for those
    // who still ask for it at the end.
    Str255 name{};
    FolderName(kDataFolderNameID, name);
    if (name[0] == 0) LException::Throw(resNotFound, "no data folder name");
    MFileSpec* dataFolder = new MFileSpec(name, mAppFile.parID, mAppFile.vRefNum);
    delete sDataFolder;
    sDataFolder = dataFolder;

    mFontRegistry = new SFontRegistry(144);
    mEffectRegistry = new SEffectRegistry(142);
    mColorRegistry = new SColorRegistry(kColorMenuID);
    mShapeRegistry = new SShapeRegistry(143);
    // The Window menu's own items are complete before the window registry counts them, so that
    // the project windows' items come after the colour palette's.
    if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar())
        if (LMenu* windowMenu = bar->FetchMenu(kWindowMenuID)) {
            Str255 item{};
            CopyCStringToPascal("Color Palette", item);
            windowMenu->InsertCommand(item, cmd_ToggleColorPalette, 2);
        }
    mWindowRegistry = new SWindowRegistry(kWindowMenuID);

    SGlyphMan::InitGlobals();
    // The bitmaps' PICT check.
    InstallPictureImporters();

    mPrintRegistry = new SPrintRegistry(128);
    SPrintRegistry::SetDefaultUseAlternatePrinting(true);

    if (SPreferences* preferences = SPreferences::ThePreferences()) {
        preferences->Restore();
        // The record keeps the start-up flag for the application, which holds it from here.
        sNewOnStartup = preferences->Kept().newOnStartup != 0;
        SPlaySoundsCommandAttachment::SetPlaySounds(preferences->Kept().playSounds != 0);
    }

    // The graphics of the discs on first launch; the user may choose to quit there.
    CheckInstallation();
    if (m_bQuit) throw long(kQuitDuringInstallError);

    ShowSplashScreen();

    new SMouseAttachment(this);
    new SContextualMenuAttachment(this);

    // The recent documents, read from the preferences file now and stored there as they change.
    new SSavedRecentDocMenu(this, kRecentMenuID, kRecentCount, kRecentCommand, mPrefsFile, true,
                            false);

    mDispatcher.RegisterHandler(ae_Preferences, new SPreferencesEventHandler(this));

    new SAboutCommandAttachment(this);
    new SNewCommandAttachment(cmd_New, this);
    new SNewCommandAttachment(SNewCommandAttachment::cmd_WelcomeScreen, this);
    new SNewCommandAttachment(SNewCommandAttachment::cmd_SelectDocType, this);
    new SNewCommandAttachment(SNewCommandAttachment::cmd_SelectBlankDocType, this);
    new SOpenCommandAttachment(this);
    new SAppCommandAttachment(cmd_PageSetup, this);
    new SPreferencesCommandAttachment(cmd_Preferences, this);
    new SPlaySoundsCommandAttachment(this);
    new SWindowCommandAttachment(this, kWindowMenuCommand);

    RegisterToolbar(kLabelToolbarLayoutID, true, cmd_ToggleLabelToolbar, 0);
    RegisterToolbar(kColorPaletteLayoutID, true, cmd_ToggleColorPalette, 0);

    CreateInspectors();
}

void SBrindlemarkApp::ShowSplashScreen() {
    try {
        SDialogHandler splash(kSplashLayoutID, nullptr, kSplashEventMask,
                              SDialogHandler::GetDefaultResFile());
        const UInt32 start = TickCount();
        // Drawn from the pending events, for a bounded time.
        EventRecord event{};
        while (EventAvail(kSplashEventMask, &event) &&
               TickCount() - start < kSplashPendingEventTicks)
            splash.DoDialog();

        SLayoutCollection::SLoadSubNodes();
        mGraphicRegistry = new SGraphicRegistry(new SBMDefaultGraphicCollection(mAppFile));
        new SBMGraphicDiskAttachment(this);

        // The PostScript interpreter's resources, in their folder inside the data folder.
        if (sDataFolder) {
            Str255 folderName{};
            GetIndString(folderName, kDataFoldersListID, kPostScriptFolderIndex);
            const MFileSpec psFolder(folderName, sDataFolder->GetDirID(), sDataFolder->vRefNum);
            SEps::Setup_PSI_Engine(psFolder);
        }

        // The mailer, with the folder of mail scripts inside the data folder (made when
        // missing) and the name of the scripts' handler. A mailer that cannot be made is
        // logged with its failure, and one that is not available as that; the splash keeps
        // its time.
        if (sDataFolder) {
            Str255 mailFolderName{};
            FolderName(kMailFolderNameID, mailFolderName);
            const MFileSpec mailFolder(mailFolderName, sDataFolder->GetDirID(),
                                       sDataFolder->vRefNum);
            SInt32 created = 0;
            if (mailFolderName[0] != 0 && !mailFolder.Exists())
                if (const OSErr err = FSpDirCreate(&mailFolder, smSystemScript, &created))
                    LogNumber(err);
            Str255 handlerName{};
            if (StringHandle text = GetString(kMailHandlerNameID))
                std::copy_n(*text, (*text)[0] + 1, handlerName);
            try {
                mMailer = new SMailer(mailFolder, handlerName);
            } catch (...) {
                LogNumber(CurrentFailure().code);
            }
        }
        if (!SMailer::Available()) LogNumber(kNoMailerError);

        // Shown for at least the window's own time.
        const UInt32 shownTicks = UInt32(std::max<SInt32>(splash.GetDialog()->GetUserCon(), 0));
        while (TickCount() - start < shownTicks)
            splash.DoDialog();
    } catch (...) {
        const Failure failure = CurrentFailure();
        LogNumber(failure.code != 0 ? failure.code : kSplashFailureError);
    }
}

void SBrindlemarkApp::StartUp() {
    if (!sNewOnStartup) return;
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    SPseudoMenu::GetCommandStatus(cmd_WelcomeScreen, enabled, usesMark, mark, name);
    LCommander* target = GetTarget();
    if (!enabled || target == nullptr) return;
    SetUpdateCommandStatus(true);
    target->ProcessCommand(cmd_WelcomeScreen, nullptr);
}

void SBrindlemarkApp::EventWaitEnded() {
    if (mPrefsFile != -1) UseResFile(mPrefsFile);
}

void SBrindlemarkApp::ProcessNextEvent() {
    LDocApplication::ProcessNextEvent();
    if (m_bCocoaUsed.exchange(false)) {
        Guarded([this] { StartUp(); });
        Guarded([this] { UpdateMenus(); });
    }
    if (mDrawingQueue) mDrawingQueue->YieldToDrawing();
}

void SBrindlemarkApp::UpdateMenus() {
    LDocApplication::UpdateMenus();
    SPseudoMenu::UpdateAll();
    if (mpTextInspector != nullptr) mpTextInspector->UpdateMenus();
    SMouseAttachment::ResetMousePane();
}

LModelObject* SBrindlemarkApp::GetModelProperty(DescType property) const {
    if (property == SPreferencesModelObject::pPreferences)
        return new SPreferencesModelObject(property, const_cast<SBrindlemarkApp*>(this));
    return LDocApplication::GetModelProperty(property);
}

void SBrindlemarkApp::HandleAppleEvent(const AppleEvent& event, AppleEvent& reply,
                                       AEDesc& outResult, SInt32 eventNumber) {
    if (mDispatcher.DispatchAppleEvent(event, reply, outResult, eventNumber)) return;
    switch (eventNumber) {
    case SAppearanceListener::kAppearanceChanged:
    case SAppearanceListener::kSystemFontChanged:
    case SAppearanceListener::kSmallSystemFontChanged:
    case SAppearanceListener::kViewsFontChanged:
        SAppearanceListener::BroadcastAppearanceEvent(event, eventNumber);
        return;
    case ae_DisplayChanged:
        SDisplayManagerListener::BroadcastDisplayManagerEvent(event, eventNumber);
        return;
    case ae_OpenDoc:
    case ae_PrintDoc:
        DoAEOpenOrPrintDoc(event, reply, eventNumber);
        return;
    case ae_GraphicFilesChanged: {
        StAEDescriptor list;
        LException::ThrowIfOSErr(AEGetParamDesc(&event, keyDirectObject, typeAEList, &list));
        SInt32 count = 0;
        LException::ThrowIfOSErr(AECountItems(&list, &count));
        for (SInt32 index = 1; index <= count; ++index) {
            FSSpec file{};
            AEKeyword keyword = 0;
            DescType type = 0;
            Size size = 0;
            LException::ThrowIfOSErr(
                AEGetNthPtr(&list, index, typeFSS, &keyword, &type, &file, sizeof file, &size));
            if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
                registry->BroadcastMessage(msg_GraphicFileModified, &file);
        }
        return;
    }
    default:
        LDocApplication::HandleAppleEvent(event, reply, outResult, eventNumber);
    }
}

void SBrindlemarkApp::EventMouseMoved(const EventRecord&) {}

Boolean SBrindlemarkApp::AllowSubRemoval(LCommander* sub) {
    for (LWindow* palette : mPaletteWindows) {
        if (static_cast<LCommander*>(palette) == sub) {
            palette->Hide();
            SetUpdateCommandStatus(true);
            return false;
        }
    }
    return LDocApplication::AllowSubRemoval(sub);
}

LWindow* SBrindlemarkApp::RegisterToolbar(ResIDT layoutID, bool clearTitle, CommandT toggleCommand,
                                          CommandT dockCommand) {
    LWindow* window = LWindow::CreateWindow(layoutID, this);
    mPaletteWindows.push_back(window);
    if (clearTitle) {
        const Str255 empty{};
        window->SetDescriptor(empty);
    }
    if (toggleCommand != 0) new SToggleWindowCommandAttachment(toggleCommand, this, window);
    if (dockCommand != 0)
        if (auto* palette = dynamic_cast<SDialogMenu*>(window);
            palette != nullptr && palette->IsDockable())
            new SDockWindowCommandAttachment(dockCommand, this, palette);
    return window;
}
