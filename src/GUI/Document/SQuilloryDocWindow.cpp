// The document's window: made from its layout with the canvas in it, placed under the menu and
// title bars of its screen, cascaded by the document's place in the document list and widened;
// the floater shown while printing, and the page drawer's hooks.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SDocumentDrawer.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/MainToolbar/SMainToolbar.h"
#include "GUI/Panes/DialogMenu/SDialogMenu.h"
#include "GUI/WindowCommands/SWindowRegistry.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/UtilityClasses/UWindows.h"
#include "Platform/Windows/WindowBounds.h"

#include <new>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocWindow";
// Windows cascade by this much per document, and start over after this many documents.
constexpr SInt16 kCascadeStep = 7;
constexpr SInt32 kCascadeCount = 20;
// A window is made wider than its layout by this part of its width.
constexpr double kWidening = 0.3;
// What a placed window leaves free above the bottom of its screen's work area.
constexpr SInt16 kBottomRoom = 64;
// The page drawer opens at the right edge, this far below the content's top and above its
// bottom.
constexpr UInt32 kDrawerEdge = 8;
constexpr float kDrawerLeadingOffset = 53;
constexpr float kDrawerTrailingOffset = 6;

} // namespace

SQuilloryDoc::WindowCaptions SQuilloryDoc::sWindowCaptions = nullptr;
SQuilloryDoc::PageDrawerMaker SQuilloryDoc::sPageDrawerMaker = nullptr;

void SQuilloryDoc::CreateWindow(ResIDT layout, bool visible) {
    LWindow* window = LWindow::CreateWindow(layout, this);
    SetWindow(window);
    mPane = dynamic_cast<SQuilloryPane*>(window->FindPaneByID(kCanvasPaneID));
    if (mPane == nullptr) {
        // A document cannot be without its canvas, which holds the model.
        CReportError::ReportError(kLogSource, __LINE__);
        LException::Throw(paramErr);
    }
    window->SetLatentSub(mPane);
    if (SWindowRegistry* registry = SWindowRegistry::Registry()) registry->RegisterWindow(window);
    mPane->SetDocPtr(this);
    if (sWindowCaptions != nullptr) sWindowCaptions(window, mPane);

    Rect bounds;
    window->GetGlobalBounds(bounds);
    PlaceWindow(*window, bounds);
    const SInt32 place = GetDocIndex() - 1;
    const SInt16 offset = SInt16(kCascadeStep * (place < 0 ? 0 : place % kCascadeCount));
    bounds.top = SInt16(bounds.top + offset);
    bounds.left = SInt16(bounds.left + offset);
    bounds.right = SInt16(bounds.right + offset);
    bounds.right = SInt16(bounds.right + SInt32(kWidening * (bounds.right - bounds.left)));
    window->DoSetBounds(bounds);
    window->Refresh();

    if (visible) MakeToolbar(*window, offset);
    if (visible) window->Show();
    if (visible) CreateDrawerWindow();
    if (!InitializeCarbonEventHandlerForWindow()) CReportError::ReportError(kLogSource, __LINE__);
    mViewCenter = mPane->GetViewCenter();
    if (visible && CreateOverlay() && mHasCDGuide) DrawCDCircles();
}

// The toolbar goes on the window under the cascade offset and moves it below itself; one that
// cannot be made or put there is none.
void SQuilloryDoc::MakeToolbar(LWindow& window, SInt16 offset) {
    mToolbar = new (std::nothrow) SMainToolbar;
    if (mToolbar == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return;
    }
    if (!mToolbar->CreateInWindow(offset, &window, this)) {
        delete mToolbar;
        mToolbar = nullptr;
        return;
    }
    mToolbar->Show();
}

// The gap between the frame's top and the menu bar is the one between the frame and the
// screen's left edge; the bottom stays clear of the work area's bottom.
void SQuilloryDoc::PlaceWindow(LWindow& window, Rect& bounds) const {
    const Rect corner = {bounds.top, bounds.left, SInt16(bounds.top + 1), SInt16(bounds.left + 1)};
    if (GDHandle device = UWindows::FindDominantDevice(corner)) {
        Rect screen;
        if (GetAvailableWindowPositioningBounds(device, &screen) != noErr)
            screen = (*device)->gdRect;
        Rect structure = bounds;
        GetWindowBounds(window.GetMacWindow(), kWindowStructureRgn, &structure);
        const SInt16 titleBar = SInt16(bounds.top - structure.top);
        bounds.bottom = SInt16(screen.bottom - kBottomRoom);
        bounds.top =
            SInt16(GetMBarHeight() + screen.top + titleBar + (structure.left - screen.left));
    }
    SDialogMenu::AvoidToolbars(bounds, &window);
}

bool SQuilloryDoc::GetGlobalBounds(MRect* outBounds) const {
    if (outBounds == nullptr || GetWindow() == nullptr) return false;
    Rect bounds;
    GetWindow()->GetGlobalBounds(bounds);
    *outBounds = bounds;
    return true;
}

LWindow* SQuilloryDoc::MakeOffscreenFloater() {
    if (UDesktop::FetchTopFloater() == nullptr) return nullptr;
    try {
        LWindow* floater = LWindow::CreateWindow(PPob_RenameWindow, this);
        Str255 title;
        floater->SetDescriptor(GetDescriptor(title));
        return floater;
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
        return nullptr;
    }
}

OSStatus SQuilloryDoc::CreateDrawerWindow() {
    if (sPageDrawerMaker == nullptr) return noErr;
    if (GetWindow() == nullptr || GetWindow()->GetMacWindow() == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return paramErr;
    }
    SDocumentDrawer* drawer = sPageDrawerMaker(*this);
    if (drawer == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return memFullErr;
    }
    OSStatus status = drawer->SetParent(GetWindow()->GetMacWindow());
    if (status == noErr) status = drawer->SetPreferredEdge(kDrawerEdge);
    if (status == noErr) status = drawer->SetOffsets(kDrawerLeadingOffset, kDrawerTrailingOffset);
    if (status != noErr) {
        // A drawer that does not hang on the window is none.
        CReportError::ReportError(kLogSource, __LINE__);
        delete drawer;
        return status;
    }
    mDrawer = drawer;
    return noErr;
}

void SQuilloryDoc::OpenPageDrawer() {
    if (mDrawer == nullptr || mDrawer->IsOpen()) return;
    if (mDrawer->Toggle() != noErr) CReportError::ReportError(kLogSource, __LINE__);
}

void SQuilloryDoc::ActivatePageDrawer() {
    if (mDrawer != nullptr) mDrawer->Activate();
}

void SQuilloryDoc::UpdatePageDrawer() {
    if (mDrawer != nullptr) mDrawer->UpdateBrowser();
}

// The drawer stays as it is while the canvas is inactive.
void SQuilloryDoc::DeactivatePageDrawer() {}
