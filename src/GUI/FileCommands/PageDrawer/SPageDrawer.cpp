// The page drawer's creation and its list's filling and drawing requests.

#include "GUI/FileCommands/PageDrawer/SPageDrawer.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/PageDrawer/PageDrawerState.h"
#include "GUI/FileCommands/PageDrawer/PageRows.h"

#include "Platform/Drawers/Drawers.h"
#include "Platform/HIView/Nibs.h"

#include <iterator>
#include <vector>

namespace {

constexpr const char* kLogSource = "GUI/FileCommands/PageDrawer/SPageDrawer";

// WinEventHandler is called for these two kinds only; another event it should handle has to be
// added here too.
const EventTypeSpec kWindowEvents[] = {
    {kEventClassCommand, kEventCommandProcess},
    {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
};

} // namespace

// The base is built with its default constructor, which makes no window, so the Create of this
// class is the only one to run.
SPageDrawer::SPageDrawer(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document) {
    SetPreferredEdge(kWindowEdgeRight);
    Create(nibName, windowName, document);
}

SPageDrawer::~SPageDrawer() {
    // The handler holds a bare pointer to this drawer, so it is removed first; the base destructor
    // disposes of the window afterwards.
    if (mHandler != nullptr) RemoveEventHandler(mHandler);
}

bool SPageDrawer::Create(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document) {
    // Stays null until the window exists, so a non-null document means that the window was made. A
    // later failure returns false but keeps both.
    mDocument = nullptr;
    try {
        if (nibName == nullptr || windowName == nullptr || document == nullptr) throw int(__LINE__);
        mPane = document->GetPane();
        g_pPane = mPane;
        if (mPane == nullptr) throw int(__LINE__);
        HORef<SQuilloryModel> model = mPane->Model();
        if (model == nullptr) throw int(__LINE__);
        IBNibRef nib = nullptr;
        if (CreateNibReference(nibName, &nib) != noErr) throw int(__LINE__);
        const OSStatus made = CreateWindowFromNib(nib, windowName, &mWindow);
        // Released before the result is checked, so success and failure both give it back.
        DisposeNibReference(nib);
        if (made != noErr || mWindow == nullptr) throw int(__LINE__);
        mDocument = document;
        // The drawer itself is passed as the user data, which WinEventHandler casts back.
        if (InstallEventHandler(GetWindowEventTarget(mWindow), NewEventHandlerUPP(WinEventHandler),
                                UInt32(std::size(kWindowEvents)), kWindowEvents, this,
                                &mHandler) != noErr)
            throw int(__LINE__);
        // The buttons have the same four-character codes as their commands, so one constant serves
        // to find the button and to recognise its command. For a card they are left as the
        // interface file has them.
        if (model->IsMultiPageType()) {
            for (const OSType signature : {OSType(cmd_AddPage), OSType(cmd_DeletePage)}) {
                const ControlID id{signature, 0};
                ControlRef button = nullptr;
                if (GetControlByID(mWindow, &id, &button) != noErr) throw int(__LINE__);
                if (EnableControl(button) != noErr) throw int(__LINE__);
            }
        }
        const SModelType* type = model->GetDocType();
        if (type == nullptr) throw int(__LINE__);
        // A first value from the project type; CreatePageBrowserControl and RedrawBrowser replace
        // it with the model's own face count.
        mPageCount = SInt32(type->GetFaceCount());
        return true;
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
    return false;
}

// Looks up the list control, connects the callbacks and sets the layout before any row is added,
// so that the first rows are already drawn and reported through them. A failure is logged and ends
// the setup where it stands.
void SPageDrawer::CreatePageBrowserControl() {
    try {
        if (mPane == nullptr || mWindow == nullptr) throw int(__LINE__);
        const ControlID id{kBrowserSignature, 0};
        // From here on mBrowser is set, and RedrawBrowser no longer returns at once.
        if (GetControlByID(mWindow, &id, &mBrowser) != noErr) throw int(__LINE__);
        HORef<SQuilloryModel> model = mPane->Model();
        if (model == nullptr) throw int(__LINE__);
        mPageCount = model->FaceCount();
        DataBrowserCallbacks callbacks;
        DataBrowserCustomCallbacks custom;
        if (InitDataBrowserCallbacks(&callbacks) != noErr ||
            InitDataBrowserCustomCallbacks(&custom) != noErr)
            throw int(__LINE__);
        // The callbacks are static functions and get no drawer, which is why they reach the
        // project through g_pPane.
        custom.drawItemCallback = NewDataBrowserDrawItemUPP(DBCustomDrawProc);
        callbacks.itemNotificationCallback =
            NewDataBrowserItemNotificationUPP(DBItemNotificationProc);
        if (SetDataBrowserCustomCallbacks(mBrowser, &custom) != noErr ||
            SetDataBrowserCallbacks(mBrowser, &callbacks) != noErr)
            throw int(__LINE__);
        if (SetDataBrowserTableViewRowHeight(mBrowser, kRowHeight) != noErr ||
            SetDataBrowserTableViewColumnWidth(mBrowser, kColumnWidth) != noErr ||
            SetDataBrowserSelectionFlags(mBrowser, kDataBrowserSelectOnlyOne) != noErr)
            throw int(__LINE__);
        // Every page gets a fresh id; the old ones are cleared first so that none stands in
        // the way of a new one.
        const std::vector<HORef<SPanel>>& panels = model->Panels();
        for (SInt32 i = 0; i < mPageCount; ++i)
            if (size_t(i) < panels.size() && panels[i] != nullptr) panels[i]->SetDrawerId(0);
        // Keeps this value when the first panel is missing, and then no row gets selected.
        DataBrowserItemID first = kDataBrowserNoItem;
        for (SInt32 i = 0; i < mPageCount; ++i) {
            // A page without a panel is logged and skipped, and the remaining pages still get
            // their rows.
            if (size_t(i) >= panels.size() || panels[i] == nullptr) {
                CReportError::ReportError(kLogSource, __LINE__);
                continue;
            }
            const DataBrowserItemID item = PageRows::NewDrawerId(*model);
            // Stored before the next turn, because NewDrawerId compares only with ids that the
            // panels already hold.
            panels[i]->SetDrawerId(item);
            if (AddDataBrowserItems(mBrowser, kDataBrowserNoItem, 1, &item,
                                    kDataBrowserItemNoProperty) != noErr)
                throw int(__LINE__);
            if (i == 0) first = item;
        }
        if (first != kDataBrowserNoItem &&
            SetDataBrowserSelectedItems(mBrowser, 1, &first, kDataBrowserItemsAssign) != noErr)
            throw int(__LINE__);
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
}

OSStatus SPageDrawer::UpdateBrowser() {
    // A count of 0 with a null list stands for all rows. They are only refreshed; RedrawBrowser is
    // the one to use when pages were added or removed.
    const OSStatus status = UpdateDataBrowserItems(mBrowser, kDataBrowserNoItem, 0, nullptr,
                                                   kDataBrowserItemNoProperty, kDataBrowserNoItem);
    if (status != noErr) CReportError::ReportError(kLogSource, __LINE__);
    return status;
}

void SPageDrawer::RedrawBrowser() {
    // Before the first fill there are no rows to make again.
    if (mBrowser == nullptr) return;
    try {
        // Without a canvas or model the old rows stay, since the checks come before the removal.
        if (mPane == nullptr) throw int(__LINE__);
        HORef<SQuilloryModel> model = mPane->Model();
        if (model == nullptr) throw int(__LINE__);
        mPageCount = model->FaceCount();
        // Clears the whole list, again by a count of 0 and a null list. If adding fails further
        // down, the list keeps just the rows added up to then.
        if (RemoveDataBrowserItems(mBrowser, kDataBrowserNoItem, 0, nullptr,
                                   kDataBrowserItemNoProperty) != noErr)
            throw int(__LINE__);
        const std::vector<HORef<SPanel>>& panels = model->Panels();
        DataBrowserItemID current = kDataBrowserNoItem;
        for (SInt32 i = 0; i < mPageCount; ++i) {
            if (size_t(i) >= panels.size() || panels[i] == nullptr) {
                CReportError::ReportError(kLogSource, __LINE__);
                continue;
            }
            // A page keeps the id it has, so ids stay the same from one rebuild to the next. An id
            // of 0 marks a panel that has had no row yet and gets a fresh one.
            DataBrowserItemID item = panels[i]->GetDrawerId();
            if (item == kDataBrowserNoItem) {
                item = PageRows::NewDrawerId(*model);
                panels[i]->SetDrawerId(item);
            }
            if (AddDataBrowserItems(mBrowser, kDataBrowserNoItem, 1, &item,
                                    kDataBrowserItemNoProperty) != noErr)
                throw int(__LINE__);
            // The index counts from 0 and the current page from 1: page 3 is matched at i = 2. A
            // number beyond the last row matches nothing, and no row is selected.
            if (i + 1 == g_nCurrentSelection) current = item;
        }
        // Assigning replaces the selection instead of adding to it.
        if (current != kDataBrowserNoItem &&
            SetDataBrowserSelectedItems(mBrowser, 1, &current, kDataBrowserItemsAssign) != noErr)
            throw int(__LINE__);
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
    }
}
