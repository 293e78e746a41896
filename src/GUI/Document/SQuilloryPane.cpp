/*
 * Builds the canvas pane and keeps an optional offscreen copy of its picture in step with it. The
 * constructors give the pane a model and handle metrics, and FinishCreateSelf then tries to make
 * the copy. From there scrolling and resizing go to the copy as well as to the framework's own
 * view. mGWorldView owns the offscreen world and mBackingStore points to a view inside it, so
 * DropBackingStore lets go of both together. Running short of memory costs the pane its copy but
 * not its ability to draw.
 */
#include "GUI/Document/SQuilloryPane.h"

#include "GUI/Attachments/Commands/SCommandDispatcher.h"
#include "GUI/Document/PaneSelectionWatcher.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Toolbox/MRestoreGWorld.h"
#include "Toolbox/MRestoreValue.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDScreens.h"

SQuilloryPane* SQuilloryPane::sDefaultQuilloryPane = nullptr;
UInt8 SQuilloryPane::sUseBackingStore = 1;
SInt32 SQuilloryPane::sBackingStorePad = 4 * 1024 * 1024;
UInt8 SQuilloryPane::sSnapToGrid = 0;
UInt8 SQuilloryPane::sResizeCenter = 0;
SQuilloryDoc* SQuilloryPane::m_pDocLastActivated = nullptr;

namespace {

// A new pane shows a model of its own, of the default project type, until it is given one.
HORef<SQuilloryModel> OwnModel() {
    // Without a type registry or a default type the result is null, so mModel can be empty after
    // construction.
    SModelTypeRegistry* types = SModelTypeRegistry::TheRegistry();
    const SModelType* type = types != nullptr ? types->GetDefaultType() : nullptr;
    if (type == nullptr) return nullptr;
    const char* font = "";
    if (SFontRegistry* fonts = SFontRegistry::Registry()) {
        UInt16 kind = 0;
        if (const char* name = fonts->GetDefaultFontName(kind)) font = name;
    }
    const SQuilloryModel::CardType card = SQuilloryModel::NewCardType();
    return new SQuilloryModel(type->GetPanelType(0, card), font, type, card);
}

// The window drops reach the pane through: that of the view the pane is made in.
WindowRef DropWindow() {
    LView* view = LPane::GetDefaultView();
    return view != nullptr ? view->GetMacWindow() : nullptr;
}

// Must run after LView's constructor has taken its data from the same stream; the stream
// constructor ensures this by calling it from its body, once the bases are built.
SInt16 ReadGWorldViewID(LStream* stream) {
    SInt16 id = 0;
    *stream >> id;
    return id;
}

} // namespace

SQuilloryPane::SQuilloryPane()
    : LView(), LCommander(LCommander::GetDefaultCommander()), SDragAndDrop(DropWindow(), this),
      mDispatcher(new SCommandDispatcher(this)) {
    mModel = OwnModel();
    InitPane(0, kStreamHandleSize);
}

SQuilloryPane::SQuilloryPane(LStream* stream)
    : LView(stream), LCommander(LCommander::GetDefaultCommander()),
      SDragAndDrop(DropWindow(), this), mDispatcher(new SCommandDispatcher(this)) {
    mModel = OwnModel();
    InitPane(ReadGWorldViewID(stream), kStreamHandleSize);
}

SQuilloryPane::SQuilloryPane(const SPaneInfo& paneInfo, const SViewInfo& viewInfo)
    : LView(paneInfo, viewInfo), LCommander(LCommander::GetDefaultCommander()),
      SDragAndDrop(DropWindow(), this), mDispatcher(new SCommandDispatcher(this)) {
    mModel = OwnModel();
    InitPane(kDefaultGWorldViewID, kRecordHandleSize);
}

void SQuilloryPane::InitPane(ResIDT gworldViewID, UInt16 handleSize) {
    mGWorldViewID = gworldViewID;
    mGrabMetrics.rotateReach = 312;
    mGrabMetrics.slantReach = 312;
    mGrabMetrics.rotateOffset = 0;
    mGrabMetrics.handleWidth = handleSize;
    mGrabMetrics.handleHeight = handleSize;
    mGrabMetrics.grid = 1;
}

SQuilloryPane::~SQuilloryPane() {
    // A task holds a plain pointer to its pane, so the pane's reference to one goes first.
    ClearUpdateTask();
    // The offscreen view deletes the backing store with its other panes.
    delete mGWorldView;
    // Cleared so that whatever the rest of the destructor calls, such as TellPaneGone, finds null
    // and not deleted views.
    mGWorldView = nullptr;
    mBackingStore = nullptr;
    // The statics may name another pane or document by now, so each is cleared only when it is
    // this pane's.
    if (sDefaultQuilloryPane == this) sDefaultQuilloryPane = nullptr;
    if (m_pDocLastActivated == mDoc && mDoc != nullptr) m_pDocLastActivated = nullptr;
    StopRepeating();
    TellPaneGone(this);
    // The dispatcher is an attachment the pane owns; it goes with the pane's attachments.
}

// A pane without a model counts as unchanged, and SetDirty does nothing to it.
bool SQuilloryPane::Dirty() const {
    return mModel != nullptr && mModel->ChangesMade() != 0;
}

void SQuilloryPane::SetDirty(bool dirty) {
    if (mModel != nullptr) mModel->SetChangesMade(dirty ? 1 : 0);
}

void SQuilloryPane::AddCommandAttachment(LAttachment* attachment, CommandT command) {
    mDispatcher->AddCommandAttachment(attachment, command);
}

// DrawPass treats any nonzero value as on. The refresh is needed because what is already drawn
// still shows the old mode.
void SQuilloryPane::SetWireFrame(SInt32 on) {
    mWireFrame = on;
    InvalidateAllSites();
}

// The store is made here and not in a constructor because CreateBackingStore is virtual, and a
// constructor's call would not reach an override.
void SQuilloryPane::FinishCreateSelf() {
    CreateBackingStore();
}

// The backing store: an offscreen view from the pane's layout, holding a view of the pane's
// own id that draws the pane's picture. Any failure leaves the pane drawing straight into its
// window, without a word.
void SQuilloryPane::CreateBackingStore() {
    if (!sUseBackingStore) return;
    // Code run while the offscreen layout is built can reach this pane through
    // GetDefaultQuilloryPane; the earlier value comes back on every way out.
    MRestoreValue<SQuilloryPane*> defaultPane(sDefaultQuilloryPane);
    sDefaultQuilloryPane = this;
    // A port the window system already buffers gains nothing from a second buffer, and an existing
    // store is not built twice.
    if (QDIsPortBuffered(GetMacPort()) || mGWorldView != nullptr) return;
    try {
        mGWorldView = SGWorldView::CreateGWorldView(mGWorldViewID, this);
        mBackingStore = dynamic_cast<LView*>(mGWorldView->FindPaneByID(GetPaneID()));
        // The store must be a view inside the offscreen world: a layout lacking the pane's id, or
        // bearing it on its outermost view, is given up.
        if (mBackingStore == nullptr || mBackingStore == mGWorldView) {
            DropBackingStore();
            return;
        }
        // Frame, image and scroll position are copied in that order, since the position lies
        // within the image just sized.
        SDimension16 frame;
        GetFrameSize(frame);
        mGWorldView->ResizeGWorldTo(frame.width, frame.height);
        SDimension32 image;
        GetImageSize(image);
        mBackingStore->ResizeImageTo(image.width, image.height, true);
        SetBackingStoreDepth();
        SPoint32 scroll;
        GetScrollPosition(scroll);
        {
            // Scrolling the store can change the current port and device, so they are put back at
            // the end of the block.
            MRestoreGWorld device;
            mBackingStore->ScrollImageTo(scroll.h, scroll.v, true);
        }
        mGWorldView->StartRepeating();
    } catch (...) {
        DropBackingStore();
    }
}

// The grey region spans the whole desktop, so the deepest device within its bounds sets a depth
// that suits each screen. With no device found, 32 is used. Depths up to 8 are indexed and need a
// colour table; 16 and 32 hold direct colours and get none.
void SQuilloryPane::SetBackingStoreDepth() {
    Rect desktop;
    GetRegionBounds(GetGrayRgn(), &desktop);
    GDHandle deepest = GetMaxDevice(&desktop);
    const SInt16 depth = deepest != nullptr ? GetPixDepth((*deepest)->gdPMap) : 32;
    CTabHandle table = depth <= 8 ? SBitmap::GetDrawLibCTable() : nullptr;
    mGWorldView->DoSetDepth(depth, table, nullptr);
    // Checked after the depth is set, so the free memory measured already excludes the world's new
    // pixels.
    CheckBackingStorePad();
}

// Throws instead of answering, so callers must catch and drop the store. With the initial reserve,
// 4194303 free bytes throw and 4194304 pass.
void SQuilloryPane::CheckBackingStorePad() const {
    if (FreeMem() < sBackingStorePad) LException::Throw(memFullErr);
}

void SQuilloryPane::DropBackingStore() {
    ClearUpdateTask();
    // Cleared before the delete, as it points into the view being deleted; InvalidationTarget then
    // falls back to the pane.
    mBackingStore = nullptr;
    delete mGWorldView;
    mGWorldView = nullptr;
}

// The event's contents are ignored: the depth is worked out afresh from the present screens.
void SQuilloryPane::OnDisplayManagerEvent(const AEDesc&, long) {
    if (mGWorldView == nullptr) return;
    MRestoreValue<SQuilloryPane*> defaultPane(sDefaultQuilloryPane);
    sDefaultQuilloryPane = this;
    try {
        SetBackingStoreDepth();
    } catch (...) {
        DropBackingStore();
    }
}

// The caller's refresh governs only the pane's own view; the store always refreshes. It is updated
// last, when store and pane have both moved and agree on the position.
void SQuilloryPane::ScrollImageBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh) {
    if (mBackingStore != nullptr) {
        MRestoreGWorld device;
        mBackingStore->ScrollImageBy(hDelta, vDelta, true);
    }
    LView::ScrollImageBy(hDelta, vDelta, refresh);
    if (mBackingStore != nullptr) mBackingStore->UpdatePort();
}

void SQuilloryPane::ResizeImageBy(SInt32 widthDelta, SInt32 heightDelta, Boolean refresh) {
    if (mBackingStore != nullptr) {
        mBackingStore->ResizeImageBy(widthDelta, heightDelta, true);
        mBackingStore->UpdatePort();
    }
    LView::ResizeImageBy(widthDelta, heightDelta, refresh);
}

void SQuilloryPane::ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) {
    if (mGWorldView != nullptr) {
        try {
            mGWorldView->ResizeGWorldBy(widthDelta, heightDelta);
            if (mBackingStore != nullptr) mBackingStore->UpdatePort();
            CheckBackingStorePad();
        } catch (...) {
            // The pane's own frame is still resized below, and RedrawUncoveredStore does nothing
            // once the store is gone.
            DropBackingStore();
        }
    }
    LView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    RedrawUncoveredStore(widthDelta, heightDelta);
}

// The store drew its grown part while the pane still had its old frame, which its backgrounds
// fill: the strips a larger frame uncovers are drawn again now that the frame has its size.
void SQuilloryPane::RedrawUncoveredStore(SInt16 widthDelta, SInt16 heightDelta) {
    if (mBackingStore == nullptr || (widthDelta <= 0 && heightDelta <= 0)) return;
    Rect frame;
    if (!mBackingStore->CalcPortFrameRect(frame)) return;
    // With a right edge of 500 and a widthDelta of 40, the strip from 460 to 500 is refreshed. A
    // dimension that shrank uncovers nothing.
    if (widthDelta > 0)
        mBackingStore->RefreshRect(
            {frame.top, SInt16(frame.right - widthDelta), frame.bottom, frame.right});
    if (heightDelta > 0)
        mBackingStore->RefreshRect(
            {SInt16(frame.bottom - heightDelta), frame.left, frame.bottom, frame.right});
    mBackingStore->UpdatePort();
}

// Window palettes have no counterpart here; the text inspector and the main toolbar hear of
// the selection when they exist.
void SQuilloryPane::ActivateSelf() {
    CheckDoLevels();
    Refresh();
    if (mDoc != nullptr) mDoc->ActivatePageDrawer();
    HiliteGrabs();
    // DeactivateSelf leaves this alone, so it still names the document after its canvas goes
    // inactive.
    m_pDocLastActivated = mDoc;
    TellPaneSelection(*this);
}

void SQuilloryPane::DeactivateSelf() {
    if (mDoc != nullptr) mDoc->DeactivatePageDrawer();
    TellPaneSelection(*this);
}

void SQuilloryPane::EnterDropArea(DragReference drag, Boolean dragHasLeftSender) {
    SDragAndDrop::EnterDropArea(drag, dragHasLeftSender);
    // Reports the position on entry, without waiting for the drag's next move.
    InsideDropArea(drag);
}

void SQuilloryPane::InsideDropArea(DragReference drag) {
    SDragAndDrop::InsideDropArea(drag);
    Point mouse{};
    if (GetDragMouse(drag, &mouse, nullptr) != noErr) return;
    // The conversions below depend on the current port and origin, so the pane must be focused
    // first. The mouse goes from global to port to local coordinates, then to layout units.
    if (!FocusDraw()) return;
    GlobalToPortPoint(mouse);
    PortToLocalPoint(mouse);
    Rect map;
    Rotangle rotangle;
    // Only the answer matters here: without a current panel there are no layout units to report
    // in.
    if (!GetPanelMap(map, rotangle)) return;
    const APoint layout = LocalToLayout(mouse);
    ReportPosition(&layout);
}

void SQuilloryPane::LeaveDropArea(DragReference drag) {
    SDragAndDrop::LeaveDropArea(drag);
    ReportPosition();
}

// What the canvas takes and what a drop does are the drop attachments' choice.
void SQuilloryPane::ReceiveDragItemSelf(SDropAttachment::DragData&) {}

void SQuilloryPane::ItemIsAcceptableSelf(SDropAttachment::DragData&) {}
