/*
 * Builds the rulers and their helpers around the canvas, then stands between the mouse and the
 * canvas so that guides are served first. FinishCreateSelf works in order of need: the mouse-move
 * broadcaster goes to both rulers, and the rulers go to the document, the corner and the guide
 * drawer. A pane missing from the layout leaves a null pointer, which the later steps test for.
 * Click and AdjustMouse share one routing order, so the cursor shown over a guide matches what a
 * click there does.
 */
#include "GUI/Attachments/Rulers/SRulerScroller.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Mouse/SMouseMoveBroadcaster.h"
#include "GUI/Attachments/Rulers/SDrawRulesAttachment.h"
#include "GUI/Attachments/Rulers/SRulerAttachment.h"
#include "GUI/Attachments/Rulers/SRulerSetAttachment.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/SmallCommands/SZoomDescriptionAttachment.h"

#include "Platform/Events/Events.h"

#include <cstdlib>

namespace {

constexpr const char* kLogSource = "GUI/Panes/SRulerScroller";
constexpr int kNoDefaultCommander = 133;
constexpr int kNoSuperCommander = 141;
constexpr int kNoDocument = 160;

} // namespace

SRulerScroller::SRulerScroller(LStream* stream) : LScrollerView(stream) {}

// The rulers go with their panes; a document still showing the window forgets them first.
SRulerScroller::~SRulerScroller() {
    // The document is called only while the canvas still names it as its own. This body runs
    // before the base class destructor.
    if (mDocument != nullptr && mCanvas != nullptr && mCanvas->GetDocPtr() == mDocument)
        mDocument->SetRulers(nullptr, nullptr);
}

SQuilloryDoc* SRulerScroller::FindDocument() {
    LCommander* commander = LCommander::GetDefaultCommander();
    if (commander == nullptr) {
        CReportError::ReportError(kLogSource, kNoDefaultCommander);
        return nullptr;
    }
    // The window is made with the document as its commander: the layout's default commander
    // is the document or, while the window reads its own panes, the window under it.
    if (auto* document = dynamic_cast<SQuilloryDoc*>(commander)) return document;
    LCommander* super = commander->GetSuperCommander();
    if (super == nullptr) {
        CReportError::ReportError(kLogSource, kNoSuperCommander);
        return nullptr;
    }
    // Only one level up is searched. Any other commander there gives null, which FinishCreateSelf
    // reports.
    return dynamic_cast<SQuilloryDoc*>(super);
}

void SRulerScroller::FinishCreateSelf() {
    LScrollerView::FinishCreateSelf();
    // A pane with this ID but of another class also counts as no canvas.
    mCanvas = dynamic_cast<SQuilloryPane*>(FindPaneByID(kCanvasID));
    SMouseMoveBroadcaster* mouseMoves = nullptr;
    // Without a canvas there is no broadcaster, and the rulers are then made with null for both.
    if (mCanvas != nullptr) {
        mouseMoves = new SMouseMoveBroadcaster;
        mCanvas->AddAttachment(mouseMoves, nullptr, true);
    }
    mDocument = FindDocument();
    if (LPane* pane = FindPaneByID(kHorizontalRulerID))
        mHorizontalRuler = new SRulerAttachment(pane, mouseMoves, mCanvas, this,
                                                kHorizontalCursorID, kHorizontalTextTraitsID);
    if (LPane* pane = FindPaneByID(kVerticalRulerID))
        mVerticalRuler = new SRulerAttachment(pane, mouseMoves, mCanvas, this, kVerticalCursorID,
                                              kVerticalTextTraitsID);
    if (mDocument != nullptr)
        mDocument->SetRulers(mHorizontalRuler, mVerticalRuler);
    else
        CReportError::ReportError(kLogSource, kNoDocument);
    // Each ruler gets the other one, so this waits until both are made. AdjustCursorRules takes
    // its cursor from the ruler set here.
    if (mHorizontalRuler != nullptr) mHorizontalRuler->SetClickRuler(mVerticalRuler);
    if (mVerticalRuler != nullptr) mVerticalRuler->SetClickRuler(mHorizontalRuler);
    if (LPane* corner = FindPaneByID(kRulerSetID))
        new SRulerSetAttachment(corner, kRulerSetCursorID, mHorizontalRuler, mVerticalRuler);
    if (LPane* guides = FindPaneByID(kGuidePaneID))
        new SDrawRulesAttachment(guides, mHorizontalRuler, mVerticalRuler);
    // The listeners below need the canvas's repeater; the corner and the guide drawer above do
    // not, so they are made even without a canvas.
    if (mCanvas == nullptr) return;
    LBroadcaster* repeater = mCanvas->GetRepeater();
    if (LPane* zoom = FindPaneByID(kZoomID))
        repeater->AddListener(new SZoomDescriptionAttachment(zoom, kZoomStringsID));
    for (SRulerAttachment* ruler : {mHorizontalRuler, mVerticalRuler})
        if (ruler != nullptr) repeater->AddListener(ruler);
}

void SRulerScroller::SubImageChanged(LView* subView) {
    LScrollerView::SubImageChanged(subView);
    // Listeners are told after the base class has handled the change.
    BroadcastMessage(SRulerAttachment::msg_SubviewChanged, subView);
}

Point SRulerScroller::PortToGlobal(Point port) const {
    // The conversion changes its argument, which is a copy here, so the caller's point stays in
    // port coordinates.
    PortToGlobalPoint(port);
    return port;
}

void SRulerScroller::Click(SMouseDownEvent& ioMouseDown) {
    LPane* hit = FindSubPaneHitBy(ioMouseDown.wherePort.h, ioMouseDown.wherePort.v);
    if (hit == nullptr) {
        LScrollerView::Click(ioMouseDown);
        return;
    }
    if (hit == mCanvas) {
        const Point global = PortToGlobal(ioMouseDown.wherePort);
        // The horizontal ruler is asked first, so where guides of both rulers cross, its guide is
        // the one dragged. A guide that takes the click keeps it from the canvas.
        for (SRulerAttachment* ruler : {mHorizontalRuler, mVerticalRuler})
            if (ruler != nullptr && ruler->DragExistingRule(global)) return;
    }
    hit->Click(ioMouseDown);
}

void SRulerScroller::AdjustMouse(Point inPortPt, const EventRecord& inEvent,
                                 RgnHandle outMouseRgn) {
    LPane* hit = FindSubPaneHitBy(inPortPt.h, inPortPt.v);
    if (hit == nullptr) {
        LScrollerView::AdjustMouse(inPortPt, inEvent, outMouseRgn);
        return;
    }
    if (hit == mCanvas) {
        const Point global = PortToGlobal(inPortPt);
        // Same order as in Click. When a guide sets the cursor, the canvas is not asked and
        // outMouseRgn stays as it came.
        for (SRulerAttachment* ruler : {mHorizontalRuler, mVerticalRuler})
            if (ruler != nullptr && ruler->AdjustCursorRules(global)) return;
    }
    hit->AdjustMouse(inPortPt, inEvent, outMouseRgn);
}

void SRulerScroller::ThumbScroll(LScrollBar* bar, SInt32 value) {
    Point start;
    // The start is read before the scroll, so movement made while the image scrolls counts too.
    // From h = 200 the wait holds between 199 and 201, and ends at 202 or when the button goes up.
    GetGlobalMouse(&start);
    LScrollerView::ThumbScroll(bar, value);
    while (StillDown()) {
        Point now;
        GetGlobalMouse(&now);
        if (std::abs(now.h - start.h) > 1 || std::abs(now.v - start.v) > 1) break;
    }
}
