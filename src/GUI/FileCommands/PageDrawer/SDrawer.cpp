/*
 * Builds a drawer window from an interface file, passes edge, offset and toggle requests on to the
 * window, and keeps the shared canvas and page number in step with the active project. Activate
 * must run before the list callbacks are to serve this project; the destructor withdraws the
 * canvas.
 */
#include "GUI/FileCommands/PageDrawer/SDrawer.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/PageDrawer/PageDrawerState.h"
#include "GUI/FileCommands/PageDrawer/PageRows.h"

#include "Platform/Drawers/Drawers.h"
#include "Platform/HIView/Nibs.h"

namespace {

constexpr const char* kLogSource = "GUI/FileCommands/PageDrawer/SDrawer";

} // namespace

SQuilloryPane* g_pPane = nullptr;
SInt32 g_nCurrentSelection = 1;

SDrawer::SDrawer(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document) {
    SetPreferredEdge(kWindowEdgeRight);
    // In a constructor this call runs the version of this class, even for a derived object.
    Create(nibName, windowName, document);
}

SDrawer::~SDrawer() {
    // The shared canvas may belong to another drawer by now and is then left alone.
    if (mPane != nullptr && g_pPane == mPane) g_pPane = nullptr;
    if (mWindow != nullptr) DisposeDrawerWindow(mWindow);
}

bool SDrawer::Create(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document) {
    IBNibRef nib = nullptr;
    try {
        if (document == nullptr) throw int(__LINE__);
        mPane = document->GetPane();
        g_pPane = mPane;
        if (CreateNibReference(nibName, &nib) != noErr) throw int(__LINE__);
        if (CreateWindowFromNib(nib, windowName, &mWindow) != noErr) throw int(__LINE__);
        DisposeNibReference(nib);
        mDocument = document;
        return true;
    } catch (int line) {
        // Reached with a reference when the window could not be made; the normal path has released
        // its own.
        if (nib != nullptr) DisposeNibReference(nib);
        CReportError::ReportError(kLogSource, line);
    }
    return false;
}

OSStatus SDrawer::SetParent(WindowRef window) {
    return SetDrawerParent(mWindow, window);
}

OSStatus SDrawer::SetPreferredEdge(UInt32 edge) {
    mPreferredEdge = edge;
    return SetDrawerPreferredEdge(mWindow, edge);
}

OSStatus SDrawer::SetOffsets(float leading, float trailing) {
    return SetDrawerOffsets(mWindow, leading, trailing);
}

OSStatus SDrawer::Toggle() {
    return ToggleDrawer(mWindow);
}

bool SDrawer::IsOpen() const {
    // The state for opening has a lower value than the one for open, so a drawer still sliding out
    // counts as open.
    return GetDrawerState(mWindow) <= kWindowDrawerOpen;
}

void SDrawer::Activate() {
    if (mPane == nullptr) return;
    g_pPane = mPane;
    // A page of 0 means that the shown face has no page, and the number then stays unchanged.
    if (HORef<SQuilloryModel> model = mPane->Model(); model != nullptr)
        if (const SInt32 page = PageRows::ShownPage(*model); page > 0) g_nCurrentSelection = page;
}

void SDrawer::Deactivate() {
    // The page number stays. Until the next Activate the list callbacks find no canvas and report
    // an error instead of acting.
    g_pPane = nullptr;
}
