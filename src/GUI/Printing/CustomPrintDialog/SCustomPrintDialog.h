#pragma once
// The program's side of the page setup and print dialogs: the platform's dialog for one project
// document, carrying the program's items (rotation, margins, fit to page, overlap of tiled pages,
// colouring book, monochrome, mirrored printing, print quality and the range of labels), which
// are filled from the project, checked before the dialog may close and written back into the
// project and the print registry; and the questions asked before a project prints.
//
// The platform calls plain functions, so the running dialog's state is class-wide: one dialog at
// a time. The dialog's running and its items' settings read the document and are built above it
// (GUI/Printing/PrintDialogItems); the multiple-pages question, which the document's print loop
// asks, is here.

#include "Toolbox/Includes/HORef.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/HIView/CarbonEvents.h"
#include "Platform/Printing/PMDialogs.h"
#include "Platform/Text/TextUtils.h"

class LCommander;
class MDialog;
class MNumberParts;
class MNumFormatString;
class SPrintSpec;
class SPrintingPane;
class SQuilloryDoc;

class SCustomPrintDialog {
public:
    static constexpr short DLOG_MultiplePages = 10283;
    // The multiple-pages question's items: print as it is, cancel, fit to the page, and the
    // check box that stops the question.
    static constexpr short kPrintAsIs = 1;
    static constexpr short kCancelPrint = 2;
    static constexpr short kFitToPage = 3;
    static constexpr short kNeverAskAgain = 5;

    // The mirrored-printing question: print as it is, cancel, print mirrored, and the check box
    // that stops the question.
    static constexpr short DLOG_ReversePrinting = 10282;
    static constexpr short kPrintUnmirrored = 1;
    static constexpr short kCancelUnmirrored = 2;
    static constexpr short kPrintMirrored = 3;
    static constexpr short kNeverWarnReverse = 5;

    // The resources of the program's items: their list, the items the short form leaves out
    // (16-bit count, then a 32-bit entry an item whose low half is the item), the help
    // sequence, the number format (item 3 of the string list) and the label sheet's
    // description ("^0" rows, "^1" columns).
    static constexpr short kItemListID = 10280;
    static constexpr short kDemotedItemsID = 10282;
    static constexpr short kHelpSequenceID = 10299;
    static constexpr short kFormatStringsID = 10226;
    static constexpr short kFormatStringIndex = 3;
    static constexpr short kSheetTextID = 10230;

    // The program's items, numbered in their list from 1; the dialog item number is
    // prFirstItem + k - 1.
    enum Item : short {
        kQuality = 1,
        kRotateAuto = 3,
        kRotateAlways = 4,
        kMarginCaption = 5,
        kMinimalMargins = 6,
        kColoringBook = 8,
        kAlternatePrinting = 9,
        kFitPage = 10,
        kRangeCaption = 11,
        kAllLabels = 12,
        kLabelRange = 13,
        kRangeFirst = 14,
        kFirstRow = 15,
        kFirstColumn = 17,
        kLastRow = 19,
        kLastColumn = 21,
        kSheetText = 22,
        kOverlap = 23,
        kOverlapCaption = 24,
        kOverlapUnit = 25,
        kMonochrome = 26,
        kTopMargin = 27,
        kLeftMargin = 28,
        kBottomMargin = 29,
        kRightMargin = 30,
        kMarginUnit = 31,
        kRotateAutomatically = 32,
        kHelp = 33,
        kMirror = 34,
    };

    // The document's print record and a copy of it; on first use the number parts of the
    // current script and the number format compiled for them. resID is the caller's (2121).
    SCustomPrintDialog(LCommander* commander, SQuilloryDoc* doc, short resID, bool showJobDialog,
                       bool multRes);
    SCustomPrintDialog(const SCustomPrintDialog&) = delete;
    SCustomPrintDialog& operator=(const SCustomPrintDialog&) = delete;
    // Frees the running dialog's state, so that the next dialog starts clean.
    virtual ~SCustomPrintDialog();

    // Shows the dialog with the desktop deactivated; throws the print record's error when it
    // has one afterwards. True when the user confirmed the dialog.
    bool Run();
    // Whether the print record differs from the copy taken at construction.
    bool PrintRecChanged();
    HORef<SPrintSpec> PrintRec();

    // Whether to print a project that the pane spreads over several sheets: asked (dialog
    // 10283) only when the print registry still warns about it, the project type asks for the
    // warning and the first panel does not print through the alternate path (flag 0x0001),
    // and the pane counts more than one sheet. Fitting to the page sets the first panel's flag
    // 0x0004; the check box sets the registry's never-warn answer at once. False: do not
    // print. The project is the one the pane prints, the document's.
    static bool HappyAboutMultiplePages(SQuilloryDoc* doc, SPrintingPane* pane);

    // The running dialog's wrapper (null when none runs) and the number of its first appended
    // item.
    static MDialog* RunningDialog() { return sMDialog; }
    static long FirstItem();
    // The document of the running dialog.
    static SQuilloryDoc* RunningDocument();

    // The settings of the items (filled by Load, written back by Store).
    static void Load(MDialog& dialog);
    static void Store(MDialog& dialog);
    static void SetupMargins(unsigned short flags);
    static void UpdateCustomMargins();
    static void SetCustomMargins(double left, double top, double right, double bottom);
    static void StoreCustomMargins();
    static void SetupTiled(MDialog& dialog);
    // The label grid of the page, for a label sheet that leaves its counts to it.
    static void StuffLabelSpec(unsigned short& across, unsigned short& down);
    static void UpdateTileText();
    // The mirrored-printing question (dialog 10282), asked as the print form is confirmed;
    // false: do not print.
    static bool HappyAboutReverseFlags();
    // Checks the items before the dialog may close: the label range against the sheet and the
    // project's labels, then the overlap and margin fields. A failing item is selected; on
    // success the range goes to the print registry.
    static bool ValidateBeforeClosing(MDialog& dialog);

    // A length field in the display unit, read into layout units (0.5 added, ready for
    // truncation); false for text that is not a number, a negative length, or one above the
    // longest dimension (65280 units).
    static bool EditFieldToDouble(short item, double& value);
    // A length in layout units written into the field in the display unit.
    static void DoubleToEditField(short item, double value);

    // The dialog item number of the program's item k.
    static short ItemNumber(short k);
    // Shows or hides an item: a control by itself, a text by an empty rectangle (it is not
    // shown again); other kinds are left.
    static void SetVisibility(short item, bool show);

private:
    long AskPrintJob();

    static void PrintDialogInit(PMPrintSettings settings, PMDialog* dialog);
    static void PageSetupDialogInit(PMPageFormat format, PMDialog* dialog);
    static void SetupPMDialog(PMDialog* dialog);
    static void SetUpVisibility();
    static void HideDemotedItems();
    static Boolean PMFilterProc(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
    static void PMItemProc(DialogRef dialog, short item);
    static void PItemProc(DialogRef dialog, short item);
    static OSStatus CarbonEventHandler(EventHandlerCallRef call, EventRef event, void* data);

    LCommander* mCommander;
    short mResID;
    SQuilloryDoc* mDoc;
    bool mShowJobDialog;
    bool mMultRes;
    HORef<SPrintSpec> mPrintSpec;
    HORef<SPrintSpec> mCopy;

public:
    static PMDialog sPMDialog;
    static MDialog* sMDialog;
    static bool sShowJobDialog;
    static bool sMultRes;
    static short sRotationGroup;
    static short sRangeGroup;
    static unsigned short sCleanPrintFlags;
    static unsigned short sCleanMarginFlags;
    static long sCustomClean;
    static short sHelpSequenceID;
    static Str255 sFormat;
    static MNumberParts* sPartsTable;
    static MNumFormatString* sNumFormat;
    static PMItemUPP sPMItemUPP;
    static ModalFilterUPP sModalFilterUPP;
    static PMPageSetupDialogInitUPP sPMPageSetupInitUPP;
    static PMPrintDialogInitUPP sPMPrintDialogInitUPP;
};
