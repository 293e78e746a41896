// The document's window: made from its layout with the canvas in it, cascaded by the
// document's place in the document list and widened.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/WindowCommands/SWindowRegistry.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/LWindow.h"

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocWindow";
// Windows cascade by this much per document, and start over after this many documents.
constexpr SInt16 kCascadeStep = 7;
constexpr SInt32 kCascadeCount = 20;
// A window is made wider than its layout by this part of its width.
constexpr double kWidening = 0.3;

} // namespace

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

    Rect bounds;
    window->GetGlobalBounds(bounds);
    const SInt32 place = GetDocIndex() - 1;
    const SInt16 offset = SInt16(kCascadeStep * (place < 0 ? 0 : place % kCascadeCount));
    bounds.top = SInt16(bounds.top + offset);
    bounds.left = SInt16(bounds.left + offset);
    bounds.right = SInt16(bounds.right + offset);
    bounds.right = SInt16(bounds.right + SInt32(kWidening * (bounds.right - bounds.left)));
    window->DoSetBounds(bounds);
    window->Refresh();

    if (visible) window->Show();
}
