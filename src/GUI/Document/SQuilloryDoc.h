#pragma once
// The document of one open project. It owns the project window, whose canvas pane holds the
// project model; it remembers the project file by an alias, and it carries out new, open,
// save, revert and close, asks before a modified project is closed, and watches at idle time
// whether its file went to the Trash.
//
// A document is untitled (no alias: named from string list 2200, a new one starts modified) or
// specified (named after its file). Modified is the canvas pane's dirty flag: every change
// sets it, saving and reverting clear it. The model is read-only when its file is.

#include "GUI/Application/AppleEvents/SAppleEventDispatcher.h"
#include "GUI/Application/Menus/SPseudoMenu.h"
#include "GUI/FileCommands/MultipleUndoer/SToolbarDocument.h"
#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Printing/SDocProfileAccess.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Utility/SBufferedFile.h"
#include "GUI/Utility/SDelimitedString.h"
#include "GUI/Utility/SNavigationEventHandler.h"

#include "Drawlib/d_types.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MAEDescOperators.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MDisposeHandle.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MIconSuite.h"
#include "Toolbox/MNMRec.h"
#include "Toolbox/MNavPutFile.h"
#include "Toolbox/MNavReplyRecord.h"
#include "Toolbox/MRect.h"

#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/Application/LSingleDoc.h"
#include "Platform/Framework/LFile.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/TArray.h"
#include "Platform/HIView/EventTargets.h"
#include "Platform/Quartz/CGGeometry.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <exception>
#include <vector>

class LControl;
class LPane;
class LPlaceHolder;
class LPrintout;
class SPrintingPane;
class SPreviewPrintout;
class SPrintout;
class SMainToolbar;
class SDocumentDrawer;
class SQuilloryPane;
class SRulerScale;

enum : CommandT {
    cmd_Drawer = 416,
    cmd_ToggleFacePalette = 2400,
};

class SQuilloryDoc : public LSingleDoc,
                     public LPeriodical,
                     public LListener,
                     public SPseudoMenu,
                     public SToolbarDocument {
public:
    // The card fold as scripting exchanges it (a four-character code).
    enum AECardFold : UInt32 {};
    // The script's card folds by card type, and the card type of a fold: one past the card
    // types (6) for a code that is none of them.
    static constexpr UInt32 sAEFoldMap[6] = {FourCC("Kfts"), FourCC("Kftt"), FourCC("Kfws"),
                                             FourCC("Kfwt"), FourCC("Kfth"), FourCC("Kfwh")};
    static SQuilloryModel::CardType AECardFold2CardType(AECardFold fold) {
        SQuilloryModel::CardType type = 0;
        while (type < 6 && sAEFoldMap[type] != UInt32(fold))
            ++type;
        return type;
    }
    // A card type past the table has no fold (0).
    static AECardFold CardType2AECardFold(SQuilloryModel::CardType type) {
        return AECardFold(type < 6 ? sAEFoldMap[type] : 0);
    }

    // Window layouts: a project of one face, of several faces, the floater shown while
    // printing.
    static constexpr ResIDT PPob_SingleDoc = 2200;
    static constexpr ResIDT PPob_AquaMultiDoc = 2206;
    static constexpr ResIDT PPob_RenameWindow = 2204;
    // The canvas's pane id in both document layouts.
    static constexpr PaneIDT kCanvasPaneID = FourCC("qlpn");
    // Item 1 the first untitled name, item 2 the stem the later ones add their number to.
    static constexpr ResIDT STRx_Untitled = 2200;
    // Item 1 the program's name.
    static constexpr ResIDT STRx_Application = 200;
    static constexpr ResIDT ALRT_InTrash = 2202;
    static constexpr ResIDT ALRT_ReadOnly = 2203;
    static constexpr SInt16 kTrashIconFamily = 2202;
    // The trash watch looks at most this often (ticks).
    static constexpr UInt32 kTrashCheckInterval = 600;
    // The overlap of a project type that can overlap, while no print record says otherwise.
    static constexpr UInt16 kDefaultOverlap = 192;

    // The Notification Manager request posted while a modified project's file is in the Trash
    // and the program is in the background: the small icon of the family, the alert sound, the
    // application marked. The icon suite lives as long as the request.
    class TrashNotify : public MNMRec {
    public:
        explicit TrashNotify(const HORef<MIconSuite>& icon);

    private:
        HORef<MIconSuite> mIcon;
    };

    // A new, untitled project around the model, modified until it is saved. A new calendar
    // opens at the month and year of new projects.
    SQuilloryDoc(LCommander* super, const HORef<SQuilloryModel>& model, bool visible,
                 bool calendar);
    // The project of the file; a stationery file opens untitled and clean. A file that cannot
    // be read throws, and nothing of the document stays.
    SQuilloryDoc(LCommander* super, const FSSpec& file, bool stationery, bool visible);
    ~SQuilloryDoc() override;
    SQuilloryDoc(const SQuilloryDoc&) = delete;
    SQuilloryDoc& operator=(const SQuilloryDoc&) = delete;

    // The window layout of a project of that many faces.
    static ResIDT GetWindowResID(UInt16 faceCount);
    SQuilloryPane* GetPane() const { return mPane; }
    bool IsCalendar() const { return mIsCalendar != 0; }

    // Names and files.
    virtual void OpenFile(const FSSpec& file, bool stationery);
    // The first free untitled name as the window's title; the document forgets its file.
    void NameNewDoc();
    // The file's name as the title; untitled when the file does not resolve.
    void NameExistingDoc();
    // The file of the alias; false (out untouched) without one or when it does not resolve.
    virtual Boolean GetFileSpecifier(FSSpec& outFile) const;
    // Remembers the file (null: none) and marks the model read-only as the file is.
    virtual void SetFileSpecifier(const FSSpec* file);
    // The file last given to SetFileSpecifier as a framework file; null without one.
    const LFile* GetFile() const { return IsSpecified() ? &mFile : nullptr; }
    Boolean UsesFileSpec(const FSSpec& file) const override;
    // The file's name, else the window's title, else empty.
    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    // The document's 1-based place in the document list, 0 when it is not there.
    SInt32 GetDocIndex() const;
    OSType GetFileType() const override;
    Boolean IsModified() override;

    // Saving and reverting. DoSaveInSpec is the one saving sequence: a read-only file is
    // refused with opWrErr, a failure leaves the document modified.
    void DoSave() override;
    virtual void DoSaveInSpec(const FSSpec& file);
    // The file part of DoSaveInSpec alone: the project, its profile and its merge settings
    // written into the file (a copy), while the document keeps its own file, title, zoom and
    // modified state and the recent documents stay as they are.
    void WriteCopy(const FSSpec& file);
    // Reads the file into a new model and puts it in place only when the whole file was read:
    // a failure leaves the document as it was.
    void DoRevert() override;
    // Thumbnails go into the file with the project; this writes nothing.
    void StoreThumbnail(const FSSpec& file, SInt16 size);
    // The Navigation question before a modified document is closed (answer_Save,
    // answer_Cancel, answer_DontSave), in its quitting form while quitting.
    SInt16 AskSaveChanges(bool quitting) override;
    // The same question in the program's own alert, whose buttons the first letters of their
    // titles press: ALRT_SaveChangesQuitting while quitting, else ALRT_SaveChangesClosing
    // (items 1 Save, 2 Cancel, 3 Don't Save). An alert that cannot be shown answers Cancel.
    SInt16 AskSaveChangesByAlert(bool quitting);
    static constexpr ResIDT ALRT_SaveChangesClosing = 201;
    static constexpr ResIDT ALRT_SaveChangesQuitting = 202;
    // A new calendar's month and year, asked over the canvas: a confirmed date, even the same
    // one, changes the calendar and redraws every site; Cancel changes nothing.
    void ShowCalendarDateDialog();

    // Save As: the save dialog, which saves from its event procedure. Its format menu offers
    // the project's own format and the formats of 'NavM' 1123 (layouts, JPEG and PICT
    // pictures); its Stationery box saves stationery. True when the document was saved into
    // the file (a layout, stationery or picture leaves the document as it was: false).
    Boolean AskSaveAs(FSSpec& outFile, Boolean recordIt) override;
    static void NavPutFileEventProc(NavEventCallbackMessage message, NavCBRec* params,
                                    void* document);
    // Saves as the dialog's reply says: the reply's validity, false when the JPEG settings
    // were cancelled (nothing saved). With recordIt the save is also sent as a save event for
    // recording only.
    virtual Boolean FinishSaveAs(const FSSpec& file, Boolean recordIt);
    // The one save operation, chosen by the file type. An empty file means the document's own
    // (notAFileErr without one); a read-only file is refused with opWrErr. '****', 'BMCL' and
    // the document's own file type save the project there and make it the document's file;
    // 'LAYC' and 'LAYS' write a layout ('laym' and 'layy' set the month and year of new
    // projects, 'Pexp' names the project type of the layout); 'JPEG' and 'PICT' write a picture
    // of the current face (SaveJPEG, SavePICT); the project type's stationery type writes a
    // stationery file; the file type of another project type writes a layout of that type. Any
    // other type writes nothing. Only the project's own types change the document's file.
    virtual void DoAESaveProperties(FSSpec& file, OSType fileType, const AERecord* properties);
    void DoAESave(FSSpec& file, OSType fileType) override;
    // Sends the save event (class 'core', id 'save') to the program for the document: the file
    // ('kfil'), the file type ('fltp', left out for '****') and the properties ('prdt') when
    // given. Without execute it is only recorded.
    void SendAESaveAsProperties(const FSSpec& file, OSType fileType, const AERecord* properties,
                                bool execute);
    void SendAESaveAs(const FSSpec& file, OSType fileType, bool execute);
    // The save event: with a file, DoAESaveProperties; else a document with a file saves into
    // it, and an untitled one asks through the save dialog.
    void HandleAESave(const AppleEvent& event);
    OSType GetSaveAsType() const { return mSaveAsType; }
    Boolean GetRecording() const { return mRecording; }
    NavReplyRecord& GetReply() { return mReply; }
    HORef<MNavPutFile> GetPutFile() const { return mPutFile; }

    // Item 1 the text of the JPEG settings dialog.
    static constexpr ResIDT STRx_JPEGDialog = 2250;
    // A picture save that ran out of memory.
    static constexpr ResIDT ALRT_PictureMemory = 2251;
    // The formats of the save dialog's menu after the project's own.
    static constexpr ResType kSaveFormatsType = FourCC("NavM");
    static constexpr ResIDT kSaveFormatsID = 1123;

    // Revert asks before it throws the changes away and records itself for scripts; Drawer
    // toggles the page drawer. Failures of a command are shown to the user.
    Boolean ObeyCommand(CommandT command, void* ioParam) override;

    // The trash watch, at most every kTrashCheckInterval ticks of the event records' time.
    void SpendTime(const EventRecord& event) override;
    // The trash notification of the first project document that has one; null when none has.
    static HORef<MNMRec> GetCurNotify();

    // The window's controls that issue menu-bar commands, kept in line with their status.
    virtual void VisitPane(LPane* pane);
    virtual void VisitPaneTree(LPane* pane);
    void UpdateCommands() override;
    void ListenToMessage(MessageT message, void* ioParam) override;
    // Makes the window holding the canvas's scroller active; false (logged) without one.
    bool ActivateCommands();

    // The document's Apple events: its own dispatcher first, then the framework's handling.
    // The undo and redo handlers, then those installed with InstallDocumentEvents.
    void AddEvents();
    // What registers the handlers of events whose classes live above the document (the
    // clipboard's); their layer installs it; null registers none.
    using DocumentEvents = void (*)(SQuilloryDoc& document, SAppleEventDispatcher& dispatcher);
    static void InstallDocumentEvents(DocumentEvents events) { sDocumentEvents = events; }
    // The project's commands, mouse tools and keys on its canvas: the command table installed
    // with InstallCommandTable (none installed, none added), then the face palette shown for
    // a project of two faces or more when the palette's command carries no mark.
    void AddCommands();
    // What installs the command table on a new document. The table's classes live above the
    // document, so the layer that holds them installs it; null installs nothing.
    using CommandTable = void (*)(SQuilloryDoc& document);
    static void InstallCommandTable(CommandTable table) { sCommandTable = table; }
    // What gives a new window's captions of the selected site their attachments, once the
    // window and its canvas are made. The attachments live above the document, so their layer
    // installs it; null gives none.
    using WindowCaptions = void (*)(LWindow* window, SQuilloryPane* canvas);
    static void InstallWindowCaptions(WindowCaptions captions) { sWindowCaptions = captions; }
    void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                          SInt32 eventNumber) override;

    // Scripting: the document's properties ('Prdo', 'layf', 'laym', 'layy', 'Pfct', 'Ppvi',
    // 'Pusl', 'Pafr') and its panels as elements of class 'Cpnl', in face-index order.
    void GetAEProperty(DescType property, const AEDesc& requestedType,
                       AEDesc& outPropertyDesc) const override;
    void SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) override;
    bool AEPropertyExists(DescType property) const override;
    // Panels count by the faces, not by the panel objects alive.
    SInt32 CountSubModels(DescType modelID) const override;
    void GetSubModelByPosition(DescType modelID, SInt32 position, AEDesc& outToken) const override;
    SInt32 GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const override;
    // The token of the panel's scripting object: the one alive for it, else a new lazy one.
    void GetPanelModelFromPanel(const HORef<SPanel>& panel, AEDesc& outToken) const;
    // The whole sheet in layout units: a label sheet's labels with its margins and gaps, else
    // the first panel turned or doubled by the card type.
    void GetDocumentSize(SInt32& outWidth, SInt32& outHeight) const;
    // The scripting objects of panels live above the document, so their layer installs how
    // they are made and read: make gives a new lazy object of kind 'Cpnl' for the panel under
    // the document, panelOf the panel of such an object (empty for any other object).
    struct PanelModels {
        LModelObject* (*make)(SQuilloryDoc& document, const HORef<SPanel>& panel);
        HORef<SPanel> (*panelOf)(const LModelObject& object);
    };
    static void InstallPanelModels(const PanelModels& models) { sPanelModels = models; }

    // Sets the command's item of the window's main toolbar when the window has one. No window
    // has a toolbar yet, so for now it does nothing.
    void UpdateToolbar(long command, bool enabled) override;

    // The print record, made on first use at the system's default, validated.
    HORef<SPrintSpec> PrintRec();
    // The custom margins in the order of the print dialog and the printing panes: a, b, c, d
    // are m2, m1, m4, m3 of the print record resource's m1 to m4.
    void SetMargins(UInt16 a, UInt16 b, UInt16 c, UInt16 d);
    void Margins(UInt16& a, UInt16& b, UInt16& c, UInt16& d) const;
    UInt16 Overlap() const { return mOverlap; }
    void SetOverlap(UInt16 overlap) { mOverlap = overlap; }
    UInt16 Multiple() const { return mMultiple; }

    // Printing: a print job prints one copy per merge record (at least one) through the
    // project type's printing pane, a two-sided card side by side with the question between the
    // sides, again in reduced colour when memory runs out. The preview checks the merge range
    // first and then sends Print, which asks for it no more while the preview has checked it.
    void DoPrint() override;
    bool IsMergeRangeChecked() const { return mMergeRangeChecked; }
    virtual bool TryPrintResolutions(LPlaceHolder* holder, HORef<SPrintingPane> pane,
                                     HORef<SPrintout> printout);
    virtual bool CheckMergeRange();
    virtual void DoPrintPreview();
    // The preview dialog of the layout over the pane installed in the printout: true when the
    // user asks to print. The dialog lives above the document, so its layer installs it; none
    // installed, a preview ends as one the user closed.
    using PreviewDialog = bool (*)(SQuilloryDoc& document, ResIDT layoutID, SPrintingPane& pane,
                                   SPreviewPrintout& printout, bool twoSided);
    static void InstallPreviewDialog(PreviewDialog dialog) { sPreviewDialog = dialog; }
    virtual bool AskTry8BitColor();
    virtual bool DuplexCard();
    virtual bool PrintFirstSideAndAskAboutSecond(LPlaceHolder* holder, HORef<SPrintingPane>& pane,
                                                 HORef<SPrintout> printout);
    virtual void PrintMergeLoop(LPlaceHolder* holder, HORef<SPrintingPane> pane,
                                HORef<SPrintout> printout);
    virtual void PrintNoMergeLoop(LPlaceHolder* holder, HORef<SPrintingPane> pane,
                                  HORef<SPrintout> printout);
    virtual void VoodooPrintCleanup();
    // The project type's pane for a print job (printing true) or the preview, from the face
    // (0 the whole job, 2 a two-sided card's second side); the caller owns it, null for none.
    virtual SPrintingPane* MakePrintingPane(const SModelType* type, LPrintout* printout,
                                            bool printing, unsigned face);
    // The print record of the document's file: the page format ("Pgfm" 128), the print
    // settings ("Pgst" 128) and the margins, overlap, multiple and draft mode ("Dmgn" 128, of
    // version sPrintDataVersion or later). Any of them missing or unreadable, or no file, gives
    // the defaults: the print record at the system's default, margins 0, overlap 192 for a
    // project type that can overlap (else 0), multiple 1, draft mode off. Never throws.
    void LoadPrintRec();
    static constexpr SInt16 sPrintDataVersion = 5;

    // The colour profile of the document's file into the model: the installed profile that the
    // identifier "rpri" 128 names (the system profile when none matches), else the profile
    // embedded whole in "rprf" 128, with embedding on; none when neither is there or what is
    // there cannot be read. Without colour management the file is remembered instead, so that
    // a save can copy both resources unchanged. Never throws.
    void LoadProfile();
    // Writes the model's profile into the destination's fork after a save: its identifier as
    // "rpri" 128, or, embedded, the whole profile as "rprf" 128 unless it is the destination's
    // own already. Failures are swallowed: the save goes on without the profile.
    void StoreProfile(const FSSpec& destination);

    // Mail-merge data: none until a source is chosen. The data file is text, one record a
    // line (lines end at a return or a line feed; empty lines are no records), its fields
    // split at the delimiter; with the names line on, its first line names the fields.
    void InitMerge();
    // Makes the file the merge data and answers the number of records; a file without records
    // leaves no merge data. A file that does not open throws and changes nothing.
    SInt32 SetMergeSource(const MFileSpec& source);
    // The fields of the line at the data file's mark, as the merge information's names.
    SInt32 CalculateFields();
    // The offsets of the data file's non-empty lines, and the number of records.
    void CalculateRecords();
    // Hands the fields of the record (from 1) to the merge information and the model; a number
    // outside 1 to the record count changes nothing.
    void SetCurrentRecord(SInt32 record);
    void SetFirstRecordIsNames(bool namesLine);
    // The merge settings ("Merg" 128) and the data file's alias ("MFil" 128) of the document's
    // file; a data file that cannot be found asks for another one, any other failure leaves
    // no merge data.
    void LoadMergeInfo();
    // Writes them into the file's resource fork, with merge data only.
    void StoreMergeInfo(const FSSpec& destination);
    // What asks when a project's data file cannot be found (answering msg_OK, msg_Cancel or
    // cmd_Close) and what lets the user choose a data file. Their classes live above the
    // document, so the layer that holds them installs them; without them the merge is
    // forgotten.
    using MergeDisconnectedAsk = MessageT (*)(LCommander* super, AliasHandle alias);
    using MergeSourceChooser = void (*)(SQuilloryDoc* document);
    static void InstallMergeSourceDialogs(MergeDisconnectedAsk ask, MergeSourceChooser choose) {
        sAskDisconnected = ask;
        sChooseSource = choose;
    }
    bool HasMergeData() const { return mHasMergeData; }
    bool FirstRecordIsNames() const { return mFirstRecordIsNames; }
    SInt32 CountFields() const { return mFieldCount; }
    SInt32 CountRecords() const { return mRecordCount; }
    SInt32 CurrentRecord() const { return mCurrentRecord; }
    SInt32 GetFirstMergeRecord() const { return mFirstMergeRecord; }
    SInt32 GetLastMergeRecord() const { return mLastMergeRecord; }
    void SetMergeRange(SInt32 first, SInt32 last);
    bool GetMergeAll() const { return mMergeAll; }
    void SetMergeAll(bool all) { mMergeAll = all; }
    void SetFieldDelimiter(char delimiter) { mFieldDelimiter = delimiter; }
    SMergeInfo* MergeInfo();
    // The merge settings' resources of a project's fork.
    char GetFieldDelimiter() const { return mFieldDelimiter; }
    static constexpr ResType kMergeSettingsType = FourCC("Merg");
    static constexpr ResType kMergeFileType = FourCC("MFil");
    static constexpr ResIDT kMergeResID = 128;

    // The Quartz rectangle (y upward) of a rectangle r of a port whose bounds are portBounds.
    static void MRectToCGRect(MRect r, CGRect& out, Rect portBounds);

    // The window's transparent overlay, a layer over its content that carries the highlights
    // and the disc-label guide: its window, its port and its port's bounds (refreshed from the
    // overlay when there is one). None until the window is shown or the guide is drawn.
    WindowRef GetOverlayWindow() const { return mOverlayWindow; }
    CGrafPtr GetOverlayPort() const { return mOverlayPort; }
    Rect GetOverlayBounds();
    // The window's global content bounds; false without a window.
    bool GetGlobalBounds(MRect* outBounds) const;

    // Each answers true, or false after logging what failed. The overlay window lies over the
    // document window's content and moves, stacks and hides with it; CreateOverlay also takes
    // its port and installs its handler. RecreateOverlayWindow makes it afresh when the
    // content moves by delta (the toolbar shown or hidden); nothing for a delta of 0.
    bool CreateOverlayWindow();
    bool CreateOverlay();
    bool RecreateOverlayWindow(int delta, bool adjust);
    // The guide follows the canvas's zoom: the overlay zoom factor is the zoom rectangle's
    // height against its height right after the first zoom to fit. False, nothing changed or
    // logged, when either height is not positive.
    virtual bool ZoomOverlay(double zoom, APoint where);
    // The disc-label guide's two dashed circles, centred on the page, scaled by the rulers.
    virtual bool DrawCDCircles();
    bool HasCDGuide() const { return mHasCDGuide; }
    // Shows the guide in a colour ('blac' black, anything else white) and diameters (inches),
    // or hides it leaving them. The request goes out as the guide events and reaches the last
    // activated project, whichever window it came from.
    bool SetGuide(bool show, long colour, float outerDiameter, float innerDiameter);
    // The window's rulers, which its scroller gives the document (null: none, as when the
    // window goes); the guide is drawn at the horizontal one's scale.
    void SetRulers(SRulerScale* horizontal, SRulerScale* vertical);
    SRulerScale* GetRuler() const { return mRuler; }
    SRulerScale* GetVerticalRuler() const { return mVerticalRuler; }

    // A small floating window with the document's title, for while the print dialog is up; only
    // when a floating window is in front. The caller owns it; null when none is made.
    LWindow* MakeOffscreenFloater();
    // The window's toolbar (owned; null for a window made hidden, or when it cannot be made).
    SMainToolbar* GetToolbar() const { return mToolbar; }
    // The page drawer hangs on the window, made by what its layer installed (none installed:
    // no drawer): CreateDrawerWindow makes it as "PageDrawer" at the window's right edge with
    // offsets 53 and 6, answering 0 or the failing call's status (logged; no drawer is kept).
    // Activating and updating forward to the drawer; deactivating does nothing.
    OSStatus CreateDrawerWindow();
    virtual void ActivatePageDrawer();
    virtual void UpdatePageDrawer();
    virtual void DeactivatePageDrawer();
    using PageDrawerMaker = SDocumentDrawer* (*)(SQuilloryDoc& document);
    static void InstallPageDrawer(PageDrawerMaker maker) { sPageDrawerMaker = maker; }
    SDocumentDrawer* GetPageDrawer() const { return mDrawer; }

    // The Carbon event handling: the shared guide events made, the window's target kept and the
    // application handler installed (InitializeCarbonEventHandler, with this document as its
    // data). The window's handler (with mouse-wheel scrolling) and the overlay's come with
    // those windows. Each answers true, or false after logging.
    bool InitializeCarbonEventHandling();
    bool InitializeCarbonEventHandler();
    bool InitializeCarbonEventHandlerForWindow();
    bool InitializeCarbonEventHandlerForOverlayWindow();

    // The guide events, class 44440, shared by every document once the first has made them.
    // The diameter events carry a 32-bit float under their own kind as name, of type 'magn'.
    static constexpr UInt32 kEventClassGuide = 44440;
    enum : UInt32 {
        kEventGuideShow = 44441,
        kEventGuideHide = 44442,
        kEventGuideBlack = 44443,
        kEventGuideWhite = 44444,
        kEventGuideOuterDiameter = 44445,
        kEventGuideInnerDiameter = 44446,
    };
    static constexpr EventParamType kGuideDiameterType = FourCC("magn");
    static EventRef m_eventRefGuideShow;
    static EventRef m_eventRefGuideHide;
    static EventRef m_eventRefGuideBlack;
    static EventRef m_eventRefGuideWhite;
    static EventRef m_eventRefGuideOuterDiameter;
    static EventRef m_eventRefGuideInnerDiameter;

protected:
    // The window of the layout with its canvas, placed under the menu and title bars of its
    // screen, cascaded by the document's place and widened; shown with its overlay when
    // visible. Throws when the layout gives no window with a canvas.
    void CreateWindow(ResIDT layout, bool visible);
    // The ruler's pixels per inch at the current zoom (its pixels per centimetre times 2.54
    // when it shows centimetres); 0 while the window has no rulers.
    virtual float GuidePixelsPerInch() const;

    // The overlay: its window, its global bounds as made, its port and the port's bounds, and
    // the Quartz context begun on it while the guide is drawn.
    WindowRef mOverlayWindow = nullptr;
    Rect mOverlayGlobalBounds = {0, 0, 0, 0};
    CGrafPtr mOverlayPort = nullptr;
    Rect mOverlayBounds = {0, 0, 0, 0};
    CGContextRef mOverlayContext = nullptr;
    // The guide: shown or not, its colour and diameters (inches, as the project stores them),
    // its centre and outer radius in the overlay (y upward), and the overlay zoom factor with
    // the zoom rectangle it is measured against.
    bool mHasCDGuide = false;
    RGBColor mGuideColor = {0, 0, 0};
    float mGuideOuterDiameter = 0;
    float mGuideInnerDiameter = 0;
    float mGuideCenterX = 0;
    float mGuideCenterY = 0;
    float mGuideOuterRadius = 0;
    float mOverlayScale = 1.0f;
    MRect mOverlayZoomRect;
    // The window's rulers (not owned: they go with the window).
    SRulerScale* mRuler = nullptr;
    SRulerScale* mVerticalRuler = nullptr;

private:
    friend OSStatus CarbonEventHandler(EventHandlerCallRef, EventRef, void*);
    friend OSStatus CarbonEventHandlerForWindow(EventHandlerCallRef, EventRef, void*);
    friend OSStatus CarbonEventHandlerForOverlayWindow(EventHandlerCallRef, EventRef, void*);

    using AliasRef = HORef<MDisposeHandle<AliasHandle>>;

    // Construction's first steps, and what the model carries for the guide.
    void InitDocument();
    void TakeGuideFromModel();
    // The window and the event handlers go, as at destruction; safe to call twice.
    void TearDown();
    // Opens the page drawer when it is closed (a failure is logged).
    void OpenPageDrawer();
    // An overlay window over the bounds, grouped with the document window under the group
    // attributes; the old one, if any, goes first. Throws the failing line.
    void MakeOverlayWindow(const Rect& bounds, UInt32 groupAttributes);
    void DisposeOverlayWindow();
    // Removes the handler installed under the reference, and forgets it.
    static void RemoveHandler(EventHandlerRef& handler);
    // The placement of the window under the menu bar and its title bar, on the work area of
    // the screen holding its top left corner, clear of docked palettes.
    void PlaceWindow(LWindow& window, Rect& bounds) const;
    void MakeToolbar(LWindow& window, SInt16 offset);
    // Zooms the canvas to fit and keeps its zoom rectangle for the overlay.
    void ZoomToFitForOverlay();
    // The file of the alias and whether it moved or was renamed since it was made.
    bool ResolveFile(FSSpec& outFile, Boolean& outChanged) const;
    // After a revert of an oldest-version project: graphics it names by file that the
    // program's graphics folder holds are looked up there.
    void MoveGraphicPathsUnderGraphicsFolder(SQuilloryModel& model);
    // The trash watch's question and the put-back of a file in the Trash.
    void AskAboutFileInTrash(const FSSpec& file);
    void PutBack(const FSSpec& file);

    SInt32 mIsCalendar = 0;
    TArray<LControl*> mCommandControls;
    SQuilloryPane* mPane = nullptr;
    SMainToolbar* mToolbar = nullptr;
    // The page drawer (owned), and what makes one.
    SDocumentDrawer* mDrawer = nullptr;
    static PageDrawerMaker sPageDrawerMaker;
    static PreviewDialog sPreviewDialog;
    SAppleEventDispatcher mEventDispatcher;
    AliasRef mFileAlias = nullptr;
    LFile mFile;
    UInt32 mLastTrashCheck = 0;
    HORef<MNMRec> mTrashNotification = nullptr;
    // The model's profile into the destination; without colour management the remembered
    // file's profile resources. Both throw.
    void StoreModelProfile(const FSSpec& destination);
    void CopyProfileResources(const FSSpec& destination);

    // The storage of an embedded profile in the document's own file, and without colour
    // management the file whose profile resources a save copies.
    SDocProfileAccess mProfileAccess{this, 128, FourCC("rprf")};
    AliasRef mProfileSource = nullptr;
    // Printing: the print record, the custom margins m1 to m4, overlap and multiple.
    HORef<SPrintSpec> mPrintRec = nullptr;
    UInt16 mMargins[4] = {0, 0, 0, 0};
    UInt16 mOverlap = 0;
    UInt16 mMultiple = 1;
    bool mMergeRangeChecked = false;

    // Mail merge.
    FSSpec mMergeSource = {};
    HORef<SBufferedFile> mMergeFile = nullptr;
    bool mHasMergeData = false;
    bool mFirstRecordIsNames = true;
    SInt32 mFieldCount = 0;
    SInt32 mRecordCount = 0;
    SInt32 mFirstMergeRecord = 1;
    SInt32 mLastMergeRecord = 0;
    char mFieldDelimiter = '\t';
    char mLineEnd = '\r';
    SInt32 mCurrentRecord = 0;
    std::vector<SInt32> mRecordOffsets;
    bool mMergeAll = true;
    // The line at the offset of the data file, split at the delimiter.
    SDelimitedString ReadRecordLine(SInt32 offset);

    // The forms of DoAESaveProperties that write a file beside the project.
    void SaveLayout(const FSSpec& file, OSType fileType, const AERecord* properties);
    void SaveStationery(const FSSpec& file, OSType stationeryType);
    void SaveJPEG(const FSSpec& file, const AERecord* properties);
    void SavePICT(const FSSpec& file, const AERecord* properties);
    // The JPEG settings dialog of a Save As, filling the record: false when it was cancelled.
    bool AskJPEGSettings(const FSSpec& file, MAERecord& properties);

    // Save As.
    HORef<MNavPutFile> mPutFile = nullptr;
    MNavReplyRecord mReply;
    OSType mSaveAsType = 0;
    Boolean mRecording = false;
    bool mSavedAs = false;
    std::exception_ptr mSaveAsFailure;
    SNavigationEventHandler mNavigationHandler;

    // The Carbon event handling: the window's target, the handlers installed, the window's
    // bounds when a resize started and before a zoom, and the zoom state (2 from a zoom request
    // to the bounds change that follows, 1 after it).
    EventTargetRef mWindowEventTarget = nullptr;
    EventHandlerRef mApplicationHandler = nullptr;
    EventHandlerRef mWindowHandler = nullptr;
    EventHandlerRef mOverlayHandler = nullptr;
    MRect mResizeStartBounds;
    MRect mPreZoomBounds;
    SInt32 mZoomState = 0;
    // The canvas's view centre when the window was made.
    APoint mViewCenter = {0, 0};

    bool mTornDown = false;

    static CommandTable sCommandTable;
    static inline DocumentEvents sDocumentEvents = nullptr;
    static inline PanelModels sPanelModels{};
    static WindowCaptions sWindowCaptions;
    static inline MergeDisconnectedAsk sAskDisconnected = nullptr;
    static inline MergeSourceChooser sChooseSource = nullptr;
};

// The handlers of the application's, the document window's and the overlay's targets, each
// with its document as data.
OSStatus CarbonEventHandler(EventHandlerCallRef callRef, EventRef event, void* document);
OSStatus CarbonEventHandlerForWindow(EventHandlerCallRef callRef, EventRef event, void* document);
OSStatus CarbonEventHandlerForOverlayWindow(EventHandlerCallRef callRef, EventRef event,
                                            void* document);

template <>
struct AEValue<SQuilloryDoc::AECardFold> : AEEnumeratedValue<SQuilloryDoc::AECardFold, true, true> {
};
