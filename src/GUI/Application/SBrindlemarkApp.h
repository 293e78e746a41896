#pragma once
// The application object: the framework's document application made for Brindlemark. Run makes
// the menu bar (the classic layout, with the error log's menu while logging is on), initialises
// the registries every subsystem reaches through their shared instances, shows the splash
// screen, makes the palettes, starts up (the welcome command when the preferences ask for it)
// and turns ProcessNextEvent until the user quits. Destroying it saves the preferences, closes
// the glyph cache and releases the registries in the reverse order of their making.

#include "GUI/Application/AppleEvents/SAppleEventDispatcher.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"

#include <atomic>
#include <memory>
#include <vector>

class LDocument;
class LSingleDoc;
class LWindow;
class SColorRegistry;
class SDrawingTaskQueue;
class SEffectRegistry;
class SFileRegistry;
class SFontRegistry;
class SGraphicRegistry;
class SMailer;
class SPrintRegistry;
class SShapeRegistry;
class SSite;
class STextInspector;
class SThread;
class SVexLib;
class SWindowRegistry;

class SBrindlemarkApp : public LDocApplication {
public:
    // Commands the application object names itself.
    static constexpr CommandT cmd_WelcomeScreen = 1105;
    static constexpr CommandT cmd_Preferences = 27;
    static constexpr CommandT cmd_ToggleLabelToolbar = 2100;
    static constexpr CommandT cmd_ToggleColorPalette = 3621;
    // Layouts and failures of start-up.
    static constexpr ResIDT kSplashLayoutID = 10951;
    static constexpr ResIDT kLabelToolbarLayoutID = 2100;
    static constexpr ResIDT kColorPaletteLayoutID = 10850;
    static constexpr SInt32 kQuitDuringInstallError = 9999;
    static constexpr SInt32 kSplashFailureError = 1306;
    // The longest time the splash screen spends drawing itself from pending events, in ticks:
    // a stream of events (a busy display) cannot hold start-up there.
    static constexpr UInt32 kSplashPendingEventTicks = 120;
    // The stack of the drawing task queue's thread.
    static constexpr UInt32 kDrawingThreadStack = 1024 * 1024;
    // The application's own event numbers (its event table, 'aedt' 128, maps the events to
    // them).
    static constexpr ResIDT kEventTableID = 128;
    static constexpr SInt32 ae_Preferences = 1007;
    static constexpr SInt32 ae_DisplayChanged = 1006;
    static constexpr SInt32 ae_GraphicFilesChanged = 11133;

    // Keeps the application's file, the preferences folder (both owned by the caller, who
    // keeps them for the whole run) and the preferences resource file.
    SBrindlemarkApp(const MFileSpec& appFile, const MFileSpec& prefsFolder, SInt16 prefsFile);
    ~SBrindlemarkApp() override;
    SBrindlemarkApp(const SBrindlemarkApp&) = delete;
    SBrindlemarkApp& operator=(const SBrindlemarkApp&) = delete;

    // One pass of the event loop: the framework's pass with the preferences file made the
    // current resource file before the event is handled, then StartUp and the menus again
    // after a dialog of the bundle has run, then one turn of the drawing task queue's thread.
    void ProcessNextEvent() override;
    // The preferences file is made current before the event attachments see each event.
    void EventWaitEnded() override;
    // The framework's menu update, then every pseudo-menu's (the menu layout is the classic
    // one, so Preferences and Quit are ordinary items the framework updates).
    void UpdateMenus() override;
    // The dispatcher's handler of the number first; then the appearance events (5001 to 5004)
    // to every appearance listener, the display change (1006, which the application sends
    // itself whenever the screens change once it is initialised) to every display listener, the
    // changed graphic files (11133: a list of files as the direct object, each announced
    // through the graphic registry), the open- and print-documents events (below); any other
    // event is the framework's.
    void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                          SInt32 eventNumber) override;
    SAppleEventDispatcher& GetDispatcher() { return mDispatcher; }
    // The preferences object for 'Pref' (made for the one event), the framework's otherwise.
    LModelObject* GetModelProperty(DescType property) const override;
    // The mouse attachment follows the pane under the mouse on every event, so a mouse-moved
    // event is not followed a second time here (each pane would hear "within" twice).
    void EventMouseMoved(const EventRecord& event) override;
    // A palette is hidden, never closed.
    Boolean AllowSubRemoval(LCommander* sub) override;

    // Documents. A file opens as the document of its kind: a project file as a project document
    // in its window; collections and layouts kept as containers ('LAYC', 'LAYS', 'GRFX', or a
    // name ending in ".gfx") as a container document listing their entries.
    // The properties of an open or make-new-document event ('prdt', a record) and the keys it
    // may hold: the window's visibility, the new project's calendar month and year, card fold
    // and greeting texts (a list of texts).
    static constexpr AEKeyword keyAEProperties = FourCC("prdt");
    static constexpr AEKeyword pVisible = FourCC("pvis");
    static constexpr AEKeyword pLayoutMonth = FourCC("laym");
    static constexpr AEKeyword pLayoutYear = FourCC("layy");
    static constexpr AEKeyword pLayoutFold = FourCC("layf");
    static constexpr AEKeyword pGreetingTexts = FourCC("layl");
    // The scripting classes of project and container documents.
    static constexpr DescType cProjectDocument = FourCC("docu");
    static constexpr DescType cContainerDocument = FourCC("cVxD");
    // The alert that a file named to the program did not open: ^0 the file's name, ^1 why, from
    // the alert's string list (items of the kReason... numbers) or the error texts.
    static constexpr ResIDT ALRT_CannotOpen = 1070;
    enum : SInt16 { kReasonDamaged = 1, kReasonUnknownKind = 2 };
    // The card sizes a folded card's fold is checked against.
    static constexpr ResIDT kCardSizesID = 2000;

    // The document of the file: the one already open for it (brought to the front), else a new
    // one, visible unless the event's properties say 'pvis' false. A visible project is added
    // to the recent documents. The project type of the file (by its Mac file type, replaced by
    // its extension's when the name has one) becomes the type of new projects; none is
    // err_NilPointer. A file that cannot be read throws the reader's failure and leaves no
    // document and the type of new projects as it was.
    virtual LDocument* OpenFileDocument(FSSpec* file, const AEDesc& event);
    virtual LDocument* OpenDocumentAE(FSSpec* file, const AEDesc& event);
    void OpenDocument(FSSpec* file) override;
    // The document of the file as OpenFileDocument gives it, printed (its DoPrint). A job that
    // fails is logged and shown in the print failure alert, and the document stays. Answers it.
    virtual LDocument* PrintDocumentAE(FSSpec* file, const AEDesc& event);
    void PrintDocument(FSSpec* file) override;
    // The open- and print-documents events: the direct object as a list of files, each opened
    // (or opened and printed) with the event's properties. A file that does not open is shown
    // in the alert ALRT_CannotOpen and logged, and the others still go.
    virtual void DoAEOpenOrPrintDoc(const AppleEvent& event, AppleEvent& reply, SInt32 eventNumber);
    virtual void OpenOrPrintDocListAE(const AEDesc& list, SInt32 eventNumber, const AEDesc& event);
    // The files named at launch open as the open-documents event opens them (without
    // properties); to print them the program sends itself the print-documents event.
    using LDocApplication::DoAEOpenOrPrintDoc;
    void DoAEOpenOrPrintDoc(const std::vector<FSSpec>& files, bool print) override;

    // A new project of the layout the event's properties name (the blank project of the type
    // of new projects when they name none that is there), in an untitled window, modified.
    // 'laym', 'layy' and 'layf' set the month, year and card type of new projects (a value
    // that is none of them is errAECoercionFail and changes nothing more); a fold the
    // layout's first panel does not allow gives way to the lowest one it allows, and the
    // card type stays when it allows none. Greeting texts go into the text sites: with a
    // type of greeting panels into the first of the front and of the inside right, else one
    // each into the front's, groups passed over. Answers the document.
    virtual LModelObject* MakeNewDocumentAE(const AEDesc& event);
    LModelObject* MakeNewDocument() override;
    // The text as the site's message, the site using it for every label.
    static void StuffSentimentIntoSite(const AEDesc& text, HORef<SSite>& site);
    // 'docu' makes a new project document; 'cVxD' a new container document (visible unless
    // 'pvis' says false) whose properties the 'prdt' record's items set, each that it has. Any
    // other class goes to the container that the event's insertion location ('insh') names,
    // with its position and target, when that is not the application; else the framework's.
    LModelObject* HandleCreateElementEvent(DescType elemClass, DescType insertPosition,
                                           LModelObject* target, const AppleEvent& event,
                                           AppleEvent& reply) override;
    // A new container document, as HandleCreateElementEvent makes one for 'cVxD'.
    virtual LModelObject* MakeNewContainerDocument(const AppleEvent& event);

    // The object model. The application's project documents are its elements of class 'docu'
    // and its container documents those of 'cVxD', in the order of their windows, front to back
    // (past the last: errAENoSuchObject); container documents count as many as are open, and
    // are named by their windows' titles (none of the name: errAENoSuchObject). Its
    // properties are 'Pref' (the preferences object), 'Plfm' and 'Pdfm' (the container and
    // site record versions written, unsigned longs; settable only when the resources hold a
    // 'tool' 128, else errAENoSuchObject, within 3 to 5 and 257 to 259, else
    // kAEValueOutOfRange) and 'Pmru' (the recent documents, a list of file specifications;
    // setting it registers each file of the list). Any other class or property is the
    // framework's.
    static constexpr DescType pRecentDocuments = FourCC("Pmru");
    static constexpr DescType pContainerFormat = FourCC("Plfm");
    static constexpr DescType pSiteFormat = FourCC("Pdfm");
    static constexpr ResType kFormatToolType = FourCC("tool");
    static constexpr ResIDT kFormatToolID = 128;
    static constexpr OSErr kAEValueOutOfRange = -15279;
    SInt32 CountSubModels(DescType modelID) const override;
    void GetSubModelByName(DescType modelID, ConstStr255Param name,
                           AEDesc& outToken) const override;
    void GetSubModelByPosition(DescType modelID, SInt32 position, AEDesc& outToken) const override;
    SInt32 GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const override;
    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    void SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) override;
    bool AEPropertyExists(DescType property) const override;
    // The first open single-window document whose window it is, or null.
    static LSingleDoc* FindSingleDocFromWindow(LWindow* window);
    // The n-th window (1-based, front to back) whose document is of the class: its document's
    // token; errAENoSuchObject when there is none.
    static void GetSingleDocByPosition(DescType modelID, SInt32 position, AEDesc& outToken);
    // The position of the document's window among those windows; errAENoSuchObject when it is
    // not there.
    static SInt32 GetPositionOfSingleDoc(DescType modelID, const LModelObject* model);

    // Makes a floating window from the layout under the application and keeps it among the
    // palettes; the toggle command (0: none) shows and hides it, the dock command (0: none)
    // docks and floats it when it is a palette with a dock type. Returns the window.
    virtual LWindow* RegisterToolbar(ResIDT layoutID, bool clearTitle, CommandT toggleCommand,
                                     CommandT dockCommand);
    const std::vector<LWindow*>& GetPaletteWindows() const { return mPaletteWindows; }

    // The data folder beside the application (set by Initialize; null before).
    static MFileSpec* GetDataFolder() { return sDataFolder; }
    // The preferences file, made current before every event.
    static SInt16 GetCurResFile();
    static bool GetContinueCopyFiles() { return m_bContinueCopyFiles; }
    static void SetContinueCopyFiles(bool value) { m_bContinueCopyFiles = value; }
    static void SetQuit(bool value) { m_bQuit = value; }
    static bool GetQuit() { return m_bQuit; }

    // Preference: run the welcome command at start-up.
    static bool sNewOnStartup;
    // A dialog of the bundle has run since the last pass of the loop.
    static std::atomic<bool> m_bCocoaUsed;
    // The dialog bundle, bound by start-up.
    static void* mCocoaBundleRef;

    // Failures of event handling: the framework's numbers (long) are shown by the error
    // reporter, other failures go to the error log. Installed by the constructor.
    static void ReportLoopFailure(SInt32 code, const char* what);

    // The first-launch installation of the graphics of the program's three discs (run by
    // Initialize before it looks at the quit flag): when the marker in the destination (the
    // program's folder followed by 'STR ' 1004) names a file that is there, nothing happens;
    // without the marker nothing is installed (logged as kNoMarkerError). Otherwise each disc
    // is asked for and its graphics folder copied with the progress dialog; a cancel asks
    // whether to quit (the quit flag) and otherwise asks again. Failures are logged.
    void CheckInstallation();
    static constexpr SInt32 kNoMarkerError = 2444;
    // Each runs one dialog of the bundle: 1, or 0 with its failure logged.
    static int RunCocoa_InstallCDGraphics(int disc);
    static int RunCocoa_CopyFiles(char* destination, int disc);
    static int RunCocoa_ProgressDialog(int disc);
    static int RunCocoa_QuitDialog();
    // The callbacks handed to the bundle. The copying's run on its thread.
    static void Default_Callback();
    static void InstallCDGraphics_CallbackCancel();
    static void ProgressDialog_CallbackCancel();
    static void QuitDialog_Callback(bool quit);
    static void CopyFiles_CallbackUpdate(bool* continueCopying, char* text);
    static void CopyFiles_CallbackFinished();
    // Logs the negated step; at the copying thread's end (the failed thread) it also stops
    // the copying and ends the progress dialog, so the installation goes on as after a cancel.
    static void CopyFiles_CallbackError(int error);
    // The count of copy-progress updates of the current disc.
    static SInt32 GetRange() { return m_nRange; }

    // The application's one text inspector, made at start-up (null before, and when its window
    // could not be built), and the inspector's command (Window menu, "Text Inspector").
    static STextInspector* mpTextInspector;
    static constexpr CommandT cmd_ToggleInspector = 3622;

    // Told of each step of the teardown by name, in order (null: nobody is told).
    using TeardownObserver = void (*)(const char* step);
    static void SetTeardownObserver(TeardownObserver observer);

protected:
    void MakeMenuBar() override;
    void Initialize() override;
    void StartUp() override;

    // Makes the text inspector from "Inspector102" (window "InspectorWin"), which hears of
    // every canvas's selection from then on, and its toggle command. An inspector whose window
    // could not be built is not kept: that is logged (2584), as any other failure (2595), and
    // start-up goes on.
    virtual void CreateInspectors();

    // The splash screen of layout 10951: drawn, the catalogue and the PostScript interpreter
    // set up, shown for its time, closed. Its failures are logged and start-up goes on.
    virtual void ShowSplashScreen();

private:
    void InitializeSteps();
    // The drawing task queue on its thread (1 MiB of stack), for the application's life; the
    // end aborts the running task, waits for the thread to let it go, then ends both.
    void StartDrawingQueue();
    void EndDrawingQueue();
    // The inspector goes with the application, its window too.
    static void DeleteInspectors();
    // The progress dialog made ready for the disc (before the copying starts, so that it sees
    // every update), and its modal run: 1, or 0 with the failure logged.
    static int PrepareProgressDialog(int disc);
    static int RunProgressDialogModal();
    // Opens (or prints) the file with the event's properties (null: opens it through
    // OpenDocument), showing and logging its failure.
    void OpenOneDocument(FSSpec& file, const AEDesc* event, bool print);
    // The window layer's hook while the application runs: a change of the display reaches the
    // application as its own display-changed event ('BMrk' 'dspl'), sent to itself; a failure
    // to send it is logged.
    static void SendDisplayChanged();

    const MFileSpec& mAppFile;
    const MFileSpec& mPrefsFolder;
    SInt16 mPrefsFile;
    SAppleEventDispatcher mDispatcher;
    std::vector<LWindow*> mPaletteWindows;
    std::unique_ptr<SVexLib> mVexLib;
    // The drawing task queue and its thread, made by Initialize and ended first at teardown.
    std::unique_ptr<SDrawingTaskQueue> mDrawingQueue;
    std::unique_ptr<SThread> mDrawingThread;
    HORef<SGraphicRegistry> mGraphicRegistry;
    HORef<SFileRegistry> mFileRegistry;
    HORef<SFontRegistry> mFontRegistry;
    HORef<SEffectRegistry> mEffectRegistry;
    HORef<SColorRegistry> mColorRegistry;
    HORef<SShapeRegistry> mShapeRegistry;
    HORef<SWindowRegistry> mWindowRegistry;
    HORef<SPrintRegistry> mPrintRegistry;
    HORef<SMailer> mMailer;

    static MFileSpec* sDataFolder;
    static SInt16 sPrefsFile;
    // The first-launch copying (read and written by the bundle's copying thread too).
    static std::atomic<bool> m_bContinueCopyFiles;
    static std::atomic<bool> m_bQuit;
    static std::atomic<SInt32> m_nRange;
};
