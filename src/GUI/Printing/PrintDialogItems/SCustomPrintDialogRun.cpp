// The custom print dialog's life: the platform's page setup or print dialog run for the
// document with the program's items appended, their visibility, and the callbacks through which
// the platform reports the clicks on them.

#include "GUI/Printing/PrintDialogItems/PrintDialogState.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"

#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/HIView/EventTargets.h"
#include "Platform/Keyboard/KeyCodes.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

namespace PrintDialogState {

// Set by the constructor and cleared by the destructor. Model() follows it without a check, so the
// helpers here work only while a dialog object exists.
SQuilloryDoc* gDoc = nullptr;
SPrintSpec* gPrintSpec = nullptr;
// The dialog's number for the program's item 1, or 0 until the item list has been appended. With
// 12 platform items it is 13, and the program's item 3 is dialog item 15.
long prFirstItem = 0;
// The document's margins as SetupMargins found them; Store compares against them to decide whether
// the document became dirty.
unsigned short gCleanLeft = 0, gCleanTop = 0, gCleanRight = 0, gCleanBot = 0;
PMItemUPP gOldItemUPP = nullptr;
ModalFilterUPP gOldFilterUPP = nullptr;
EventHandlerUPP gCarbonEventHandlerUPP = nullptr;
// True once SetUpVisibility has run to its end. Until then the event filter keeps trying it.
bool bWarm = false;

SQuilloryModel& Model() {
    return *gDoc->GetPane()->Model();
}

namespace {

ControlRef ControlOf(short k) {
    ControlRef control = nullptr;
    Item(k) >> control;
    return control;
}

} // namespace

bool IsOn(short k) {
    return GetControlValue(ControlOf(k)) != 0;
}

void SetOn(short k, bool on) {
    SetControlValue(ControlOf(k), on ? 1 : 0);
}

bool Toggle(short k) {
    const bool on = !IsOn(k);
    SetOn(k, on);
    return on;
}

void Enable(short k, bool on) {
    Item(k).Enable(on ? 1 : 0);
}

// Takes the program's numbers, both ends included, while SetVisibility takes the dialog's, hence
// the conversion for each item.
void ShowItems(short first, short last, bool show) {
    for (short k = first; k <= last; ++k)
        SCustomPrintDialog::SetVisibility(SCustomPrintDialog::ItemNumber(k), show);
}

SInt16 Value(short k) {
    SInt16 value = 0;
    MDialogItem item = Item(k);
    item >> value;
    return value;
}

void SetValue(short k, SInt16 value) {
    MDialogItem item = Item(k);
    item << value;
}

// Builds a Pascal string: the length goes into byte 0 and the characters follow. Longer text is
// cut, so 300 characters are stored as 255, the most a length byte can hold.
void SetText(short k, const std::string& text) {
    Str255 s;
    s[0] = UInt8(std::min<size_t>(255, text.size()));
    std::memcpy(s + 1, text.data(), s[0]);
    Item(k) << s;
}

std::string Text(short k) {
    Str255 s;
    Item(k) >> s;
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

} // namespace PrintDialogState

using namespace PrintDialogState;

PMDialog SCustomPrintDialog::sPMDialog = nullptr;
MDialog* SCustomPrintDialog::sMDialog = nullptr;
bool SCustomPrintDialog::sShowJobDialog = false;
bool SCustomPrintDialog::sMultRes = false;
// Both groups hold the dialog's number of the button that is on, not the program's number, and 0
// stands for no button.
short SCustomPrintDialog::sRotationGroup = 0;
short SCustomPrintDialog::sRangeGroup = 0;
unsigned short SCustomPrintDialog::sCleanPrintFlags = 0;
unsigned short SCustomPrintDialog::sCleanMarginFlags = 0;
// Nonzero while the margins follow from the flags and the printer's page; 0 once the user edits a
// margin field or the project already has custom margins.
long SCustomPrintDialog::sCustomClean = 1;
short SCustomPrintDialog::sHelpSequenceID = 0;
Str255 SCustomPrintDialog::sFormat = {0};
MNumberParts* SCustomPrintDialog::sPartsTable = nullptr;
MNumFormatString* SCustomPrintDialog::sNumFormat = nullptr;
PMItemUPP SCustomPrintDialog::sPMItemUPP = nullptr;
ModalFilterUPP SCustomPrintDialog::sModalFilterUPP = nullptr;
PMPageSetupDialogInitUPP SCustomPrintDialog::sPMPageSetupInitUPP = nullptr;
PMPrintDialogInitUPP SCustomPrintDialog::sPMPrintDialogInitUPP = nullptr;

namespace {

constexpr ResType kHelpSequenceType = FourCC("hSeq");
constexpr ResType kLinkListType = FourCC("RidL");
constexpr ResType kNumberPartsType = FourCC("NoPt");
constexpr SInt16 kNumberPartsID = 200;
// The system version above which the help item is not offered.
constexpr SInt32 kLastHelpSystem = 0x0859;
// What the step answers when the user cancelled the dialog.
constexpr long kDialogCancelled = -30870;

void Diagnostic(const char* text) {
    std::fprintf(stderr, "%s\n", text);
}

// Reads the first two bytes as a big-endian number, so 0x01 0x2C gives 300. A missing, purged or
// too short resource gives 0.
short ReadHelpSequence() {
    Handle h = GetResource(kHelpSequenceType, SCustomPrintDialog::kHelpSequenceID);
    if (h == nullptr || *h == nullptr || GetHandleSize(h) < 2) return 0;
    const auto* bytes = reinterpret_cast<const UInt8*>(*h);
    return short(UInt16(bytes[0] << 8 | bytes[1]));
}

} // namespace

long SCustomPrintDialog::FirstItem() {
    return prFirstItem;
}

SQuilloryDoc* SCustomPrintDialog::RunningDocument() {
    return gDoc;
}

// PItemProc does the reverse to get k from a clicked item, so the two formulas must change
// together.
short SCustomPrintDialog::ItemNumber(short k) {
    return short(prFirstItem + k - 1);
}

// The copy of the print record is taken before the dialog can touch the record; PrintRecChanged
// relies on that. The dialog's state is static because the platform's callbacks carry no object,
// so only one dialog may exist at a time.
SCustomPrintDialog::SCustomPrintDialog(LCommander* commander, SQuilloryDoc* doc, short resID,
                                       bool showJobDialog, bool multRes)
    : mCommander(commander), mResID(resID), mDoc(doc), mShowJobDialog(showJobDialog),
      mMultRes(multRes), mPrintSpec(doc->PrintRec()), mCopy(new SPrintSpec(*mPrintSpec)) {
    // The format string is loaded once and outlives the dialog. The parts table and the number
    // format are deleted by the destructor and built again here, the table first because the
    // format is made from it.
    if (sFormat[0] == 0) GetIndString(sFormat, kFormatStringsID, kFormatStringIndex);
    if (sPartsTable == nullptr) sPartsTable = new MNumberParts(smCurrentScript);
    if (sNumFormat == nullptr)
        sNumFormat = new MNumFormatString(sFormat, *sPartsTable, kNumberPartsID, kNumberPartsType);
    InitCursor();
    gDoc = doc;
    sShowJobDialog = showJobDialog;
    sMultRes = multRes;
    // The flags before any change; Store marks the document dirty when the stored flags differ
    // from these.
    sCleanPrintFlags = doc->GetPane()->Model()->GetPanel(0)->PrintingFlags();
    sHelpSequenceID = ReadHelpSequence();
    bWarm = false;
}

// Clears the shared state so that the next dialog starts clean and a late callback finds no
// dialog. The filter is only set to null, since SetupPMDialog assigns the function itself and
// allocates nothing for it. The number format goes before the parts table it was made with.
SCustomPrintDialog::~SCustomPrintDialog() {
    delete sMDialog;
    sMDialog = nullptr;
    sPMDialog = nullptr;
    DisposePMItemUPP(sPMItemUPP);
    sPMItemUPP = nullptr;
    sModalFilterUPP = nullptr;
    DisposePMPageSetupDialogInitUPP(sPMPageSetupInitUPP);
    sPMPageSetupInitUPP = nullptr;
    DisposePMPrintDialogInitUPP(sPMPrintDialogInitUPP);
    sPMPrintDialogInitUPP = nullptr;
    DisposeEventHandlerUPP(gCarbonEventHandlerUPP);
    gCarbonEventHandlerUPP = nullptr;
    gOldItemUPP = nullptr;
    gOldFilterUPP = nullptr;
    gDoc = nullptr;
    gPrintSpec = nullptr;
    prFirstItem = 0;
    bWarm = false;
    delete sNumFormat;
    sNumFormat = nullptr;
    delete sPartsTable;
    sPartsTable = nullptr;
}

// True only when the user confirmed. The inner scope ends the desktop's deactivation before an
// error of the print record is thrown. A failed step that leaves no error in the record answers
// false, just as a cancelled dialog does.
bool SCustomPrintDialog::Run() {
    long result = 0;
    {
        StDesktopDeactivator deactivator;
        result = AskPrintJob();
    }
    if (const OSStatus error = mPrintSpec->GetError(); error != 0) LException::Throw(error);
    return result == 0;
}

// Compares the record with the copy taken in the constructor, so the answer covers whatever
// changed since then.
bool SCustomPrintDialog::PrintRecChanged() {
    return !mCopy->Compare(mPrintSpec);
}

HORef<SPrintSpec> SCustomPrintDialog::PrintRec() {
    return mPrintSpec;
}

// Runs in two steps: the Init call creates the platform's dialog, and the Main call runs it and
// calls back into SetupPMDialog to add the items. The session object spans both. Answers 0 when
// confirmed, kDialogCancelled when cancelled, or an error code.
long SCustomPrintDialog::AskPrintJob() {
    gPrintSpec = mPrintSpec;
    StPrintSession session(*gPrintSpec);
    sPMPrintDialogInitUPP = NewPMPrintDialogInitUPP(PrintDialogInit);
    sPMPageSetupInitUPP = NewPMPageSetupDialogInitUPP(PageSetupDialogInit);
    PMPrintSession printSession = gPrintSpec->GetPrintSession();
    // A failing call ends the step with the session's error, or its own when the session has
    // none, so that a dialog that never ran is not taken for a confirmed one.
    auto failed = [&](OSStatus status) -> long {
        const OSStatus error = PMSessionError(printSession);
        return SInt16(error != 0 ? error : status);
    };
    // Fills sPMDialog, which must be in place before the Main call, because SetupPMDialog hands
    // that same dialog back to the platform.
    OSStatus status =
        mShowJobDialog
            ? PMSessionPrintDialogInit(printSession, gPrintSpec->GetPrintSettings(),
                                       gPrintSpec->GetPageFormat(), &sPMDialog)
            : PMSessionPageSetupDialogInit(printSession, gPrintSpec->GetPageFormat(), &sPMDialog);
    if (status != noErr) return failed(status);
    Boolean accepted = false;
    status = mShowJobDialog
                 ? PMSessionPrintDialogMain(printSession, gPrintSpec->GetPrintSettings(),
                                            gPrintSpec->GetPageFormat(), &accepted,
                                            sPMPrintDialogInitUPP)
                 : PMSessionPageSetupDialogMain(printSession, gPrintSpec->GetPageFormat(),
                                                &accepted, sPMPageSetupInitUPP);
    if (status != noErr) return failed(status);
    return accepted ? 0 : kDialogCancelled;
}

void SCustomPrintDialog::PrintDialogInit(PMPrintSettings, PMDialog* dialog) {
    SetupPMDialog(dialog);
}

void SCustomPrintDialog::PageSetupDialogInit(PMPageFormat, PMDialog* dialog) {
    SetupPMDialog(dialog);
}

// The dialog is handed back first, so the platform has one even when a later step gives up. After
// that the order counts: wrap the dialog, append the items, load their values, hook the callbacks,
// and set the visibility last.
void SCustomPrintDialog::SetupPMDialog(PMDialog* dialog) {
    // Nothing may cross the platform's call: a failure is told on standard error and the
    // dialog runs with what was set up.
    try {
        *dialog = sPMDialog;
        DialogRef record = nullptr;
        if (PMGetDialogPtr(sPMDialog, &record) != noErr || record == nullptr) {
            Diagnostic("Nightmare -- can't get dialog ptr in PageSetup Init CB");
            return;
        }
        // The pointer is cleared between the delete and the new, so a throwing constructor cannot
        // leave it pointing at a deleted object.
        delete sMDialog;
        sMDialog = nullptr;
        sMDialog = new MDialog(record, false);
        Handle items = GetResource(FourCC("DITL"), kItemListID);
        if (items == nullptr) {
            Diagnostic("Error loading DITL resource");
            return;
        }
        // Counted before the append, since the appended items take the numbers that follow the
        // existing ones: 12 items make 13 the first.
        prFirstItem = CountDITL(record) + 1;
        AppendDITL(record, items, appendDITLBottom);
        // Needs both sMDialog and prFirstItem, as every item lookup goes through them.
        Load(*sMDialog);
        // The platform's own procedures are saved before they are replaced; PItemProc and
        // PMFilterProc pass on to them whatever is not the program's.
        if (PMGetItemProc(sPMDialog, &gOldItemUPP) != noErr) Diagnostic(" no old item proc?!");
        if (PMGetModalFilterProc(sPMDialog, &gOldFilterUPP) != noErr)
            Diagnostic(" no old filter proc?!");
        sPMItemUPP = NewPMItemUPP(PMItemProc);
        sModalFilterUPP = PMFilterProc;
        PMSetItemProc(sPMDialog, sPMItemUPP);
        PMSetModalFilterProc(sPMDialog, sModalFilterUPP);
        OpaqueControlRef* button = nullptr;
        // A failure here throws into the handlers below, which leaves the dialog running without
        // the store on the default button and with bWarm still false.
        LException::ThrowIfOSErr(OSErr(GetWindowDefaultButton(GetDialogWindow(record), &button)));
        gCarbonEventHandlerUPP = NewEventHandlerUPP(CarbonEventHandler);
        const EventTypeSpec hit{kEventClassControl, kEventControlHit};
        LException::ThrowIfOSErr(OSErr(InstallEventHandler(
            GetControlEventTarget(button), gCarbonEventHandlerUPP, 1, &hit, sMDialog, nullptr)));
        // Comes after Load, which shows and hides items by document type, so that the option key
        // and the list of demoted items have the last word.
        SetUpVisibility();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The print dialog's items could not be set up: %s\n", e.what());
    } catch (...) {
        Diagnostic("The print dialog's items could not be set up.");
    }
}

// Takes the dialog's item number. Controls are shown or hidden directly. Static and editable text
// reacts to hiding only, by having its box collapsed.
void SCustomPrintDialog::SetVisibility(short item, bool show) {
    if (sMDialog == nullptr) return;
    SInt16 type = 0;
    Handle handle = nullptr;
    Rect box{};
    sMDialog->GetItemData(item, type, handle, box);
    // The disable bit is masked off so that a disabled item is still recognized by its kind.
    const SInt16 kind = SInt16(type & ~itemDisable);
    if ((kind & ctrlItem) != 0 && handle != nullptr) {
        auto* control = reinterpret_cast<ControlRef>(handle);
        if (show) {
            ShowControl(control);
        } else {
            HideControl(control);
        }
    } else if ((kind == statText || kind == editText) && !show) {
        // A box that ends above its top has no area to draw in or click: a top of 100 gives a
        // bottom of 99.
        box.bottom = SInt16(box.top - 1);
        sMDialog->SetItemData(item, type, handle, box);
    }
}

// The resource starts with a 16-bit big-endian count, followed by the entries. A missing or too
// short list hides nothing.
void SCustomPrintDialog::HideDemotedItems() {
    Handle list = GetResource(kLinkListType, kDemotedItemsID);
    if (list == nullptr || *list == nullptr) return;
    const auto* bytes = reinterpret_cast<const UInt8*>(*list);
    const size_t size = size_t(GetHandleSize(list));
    if (size < 2) return;
    const size_t count = size_t(bytes[0] << 8 | bytes[1]);
    // Each entry is 32 bits; the item is its low half. Entries past the resource's end are
    // not there to read.
    for (size_t i = 0; i < count && 6 + 4 * i <= size; ++i) {
        const short k = short(bytes[4 + 4 * i] << 8 | bytes[5 + 4 * i]);
        SetVisibility(ItemNumber(k), false);
    }
}

// Holding the option key while the dialog opens brings up the full set of items; otherwise a
// single rotation check box stands in for the two rotation buttons. Does nothing until the items
// have been appended.
void SCustomPrintDialog::SetUpVisibility() {
    if (sMDialog == nullptr || prFirstItem == 0) return;
    KeyMap keys;
    GetKeys(keys);
    const bool full = KeyIsDown(keys, kVirtualOptionKey);
    for (short k : {kQuality, kRotateAuto, kRotateAlways, kMonochrome})
        SetVisibility(ItemNumber(k), full);
    SetVisibility(ItemNumber(kRotateAutomatically), !full);
    // Runs after the option key's choice, so an item on the list is hidden even in the full set.
    HideDemotedItems();
    SInt32 system = 0;
    // When the version cannot be read, the help item stays as it is.
    if (Gestalt(gestaltSystemVersion, &system) == noErr && system > kLastHelpSystem)
        SetVisibility(ItemNumber(kHelp), false);
    // Set last, so that a throw on the way leaves it false and the filter tries again at the next
    // event.
    bWarm = true;
}

// Called by the platform for the dialog's events, so exceptions are stopped here. Without an
// earlier filter it answers false, which leaves the event to the normal handling.
Boolean SCustomPrintDialog::PMFilterProc(DialogRef dialog, EventRecord* event,
                                         DialogItemIndex* itemHit) {
    try {
        if (!bWarm) SetUpVisibility();
    } catch (...) {
        Diagnostic("The print dialog's items could not be shown.");
    }
    return gOldFilterUPP != nullptr && gOldFilterUPP(dialog, event, itemHit);
}

// The platform calls this one; PItemProc does the work and may throw, and nothing thrown gets past
// this point.
void SCustomPrintDialog::PMItemProc(DialogRef dialog, short item) {
    try {
        PItemProc(dialog, item);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The print dialog's item %d failed: %s\n", item, e.what());
    } catch (...) {
        std::fprintf(stderr, "The print dialog's item %d failed.\n", item);
    }
}

// Turns the dialog's number into the program's k. With prFirstItem at 13, item 15 is k 3, while
// the OK button, item 1, gives -11. A k below 1 is one of the platform's items and goes to the
// platform's procedure.
void SCustomPrintDialog::PItemProc(DialogRef dialog, short item) {
    const short k = short(item - prFirstItem + 1);
    if (sMDialog == nullptr || prFirstItem == 0 || k < 1) {
        if (item == kStdOkItemIndex && sMDialog != nullptr && prFirstItem != 0) {
            // Returning without calling the old procedure keeps the dialog open so the user can
            // correct the entry.
            if (!ValidateBeforeClosing(*sMDialog)) {
                SysBeep(60);
                return;
            }
            // Declining the question about mirrored printing turns the OK into a cancel, so
            // nothing is stored here and the platform closes the dialog as cancelled.
            if (HappyAboutReverseFlags()) {
                Store(*sMDialog);
            } else {
                item = kStdCancelItemIndex;
            }
        }
        if (gOldItemUPP != nullptr) gOldItemUPP(dialog, item);
        return;
    }
    switch (k) {
    case kQuality:
    case kColoringBook:
    case kMonochrome:
        Toggle(k);
        break;
    case kRotateAuto:
    case kRotateAlways:
    case kAllLabels:
    case kLabelRange: {
        // Each pair acts as radio buttons. The clicked one goes on, the remembered one goes off,
        // and a click on the one already on changes nothing. The group holds a dialog number, so
        // it is converted back to k for SetOn.
        short& group = k == kRotateAuto || k == kRotateAlways ? sRotationGroup : sRangeGroup;
        if (item != group) {
            SetOn(k, true);
            if (group != 0) SetOn(short(group - prFirstItem + 1), false);
            group = item;
        }
        break;
    }
    case kMinimalMargins:
        Toggle(k);
        // The fields must follow the box: minimal margins show the printer's own limits, and the
        // other state shows the derived or custom ones.
        UpdateCustomMargins();
        break;
    case kAlternatePrinting:
        // Alternate and mirrored printing exclude each other; the kMirror case does the opposite
        // half and also disables this box while mirroring is on.
        if (Toggle(k)) SetOn(kMirror, false);
        break;
    case kFitPage: {
        const bool on = Toggle(k);
        // Overlap has no meaning while the design is fitted to one page, so its items show only
        // while the box is off.
        if (Model().GetDocType()->CanOverlap()) ShowItems(kOverlap, kOverlapUnit, !on);
        break;
    }
    case kFirstRow:
    case kFirstColumn:
    case kLastRow:
    case kLastColumn:
        // Editing a row or column selects the range button. The group is updated too, otherwise
        // the next click on a range button would compare with a stale item.
        SetOn(kLabelRange, true);
        SetOn(kAllLabels, false);
        sRangeGroup = ItemNumber(kLabelRange);
        break;
    case kTopMargin:
    case kLeftMargin:
    case kBottomMargin:
    case kRightMargin:
        // Editing a margin makes the margins custom: Store then writes the custom flag, and
        // UpdateCustomMargins stops deriving the values.
        SetOn(kMinimalMargins, false);
        sCustomClean = 0;
        break;
    case kRotateAutomatically:
        // The automatic button follows the check box because Store writes a fixed rotation only
        // when both are off.
        SetOn(kRotateAuto, Toggle(k));
        sRotationGroup = item;
        break;
    case kHelp:
        SDialogHandler::ShowHelp(sHelpSequenceID);
        break;
    case kMirror:
        if (Toggle(k)) {
            SetOn(kAlternatePrinting, false);
            Enable(kAlternatePrinting, false);
        } else {
            Enable(kAlternatePrinting, true);
        }
        break;
    default:
        break;
    }
    // The change has already been applied at this point, so an invalid entry only beeps; it is the
    // OK button that refuses to go on.
    if (!ValidateBeforeClosing(*sMDialog)) SysBeep(60);
}

// Runs when the default button is hit, with the MDialog that SetupPMDialog passed as its data. The
// event goes on to the next handler in every case, so a failed check or store here does not
// swallow the button's click.
OSStatus SCustomPrintDialog::CarbonEventHandler(EventHandlerCallRef call, EventRef event,
                                                void* data) {
    auto* dialog = static_cast<MDialog*>(data);
    try {
        if (dialog != nullptr && ValidateBeforeClosing(*dialog)) Store(*dialog);
    } catch (...) {
        Diagnostic("The print dialog's items could not be stored.");
    }
    return CallNextEventHandler(call, event);
}
