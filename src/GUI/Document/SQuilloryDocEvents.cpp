// The document's Carbon event handling: the shared guide events and the requests that send
// them, the application's handler that carries them out on the last activated project, the
// window's handler that keeps the canvas and its overlay in line as the window is resized or
// zoomed (with mouse-wheel scrolling), and the overlay's handler that hands the mouse to the
// window below it.

#include "GUI/Attachments/Mouse/SContextualMenuAttachment.h"
#include "GUI/Attachments/MouseWheel/SMouseWheelScrollAttachment.h"
#include "GUI/Document/LoggedFailures.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/WindowBounds.h"

#include <array>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocEvents";
constexpr int kOtherFailure = 1;
constexpr OSType kBlackGuide = FourCC("blac");
constexpr RGBColor kBlack = {0, 0, 0};
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// Services and guide events share one handler. Event kinds are unique only within their class, so
// CarbonEventHandler tests for the service class before it switches on the kind.
constexpr EventTypeSpec kApplicationEvents[] = {
    {kEventClassService, kEventServiceGetTypes},
    {kEventClassService, kEventServicePaste},
    {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideShow},
    {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideHide},
    {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideBlack},
    {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideWhite},
    {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideOuterDiameter},
    {SQuilloryDoc::kEventClassGuide, SQuilloryDoc::kEventGuideInnerDiameter},
};
constexpr EventTypeSpec kWindowEvents[] = {
    {kEventClassWindow, kEventWindowContextualMenuSelect},
    {kEventClassWindow, kEventWindowZoom},
    {kEventClassWindow, kEventWindowResizeStarted},
    {kEventClassWindow, kEventWindowResizeCompleted},
    {kEventClassWindow, kEventWindowBoundsChanged},
};
constexpr EventTypeSpec kOverlayEvents[] = {
    {kEventClassMouse, kEventMouseDown},
    {kEventClassMouse, kEventMouseMoved},
    {kEventClassMouse, kEventMouseDragged},
};

// Takes the length from the array type, so a table can grow without a separate count to maintain;
// a plain pointer would not compile.
template <size_t n> constexpr UInt32 Count(const EventTypeSpec (&)[n]) {
    return UInt32(n);
}

// A new guide event of the kind into the shared reference, the one it replaces released.
void MakeGuideEvent(EventRef& shared, UInt32 kind) {
    // The new event is made in a local first, so a failed creation leaves the shared reference and
    // its old event as they were.
    EventRef event = nullptr;
    if (CreateEvent(nullptr, SQuilloryDoc::kEventClassGuide, kind, GetCurrentEventTime(),
                    kEventAttributeUserEvent, &event) != noErr ||
        event == nullptr)
        throw __LINE__;
    if (shared != nullptr) ReleaseEvent(shared);
    shared = event;
}

void SendGuideEvent(EventRef event, EventTargetRef target) {
    // An event that nobody handles comes back as eventNotHandledErr and throws here too. A guide
    // event succeeds because CarbonEventHandler answers noErr.
    if (event == nullptr) throw __LINE__;
    if (SendEventToEventTarget(event, target) != noErr) throw __LINE__;
}

float Diameter(EventRef event) {
    float diameter = 0;
    // The parameter's name is the event's own kind, not a fixed constant. SetGuide writes the
    // diameter under the same name and type, and the two must stay in step.
    if (GetEventParameter(event, GetEventKind(event), SQuilloryDoc::kGuideDiameterType, nullptr,
                          sizeof diameter, nullptr, &diameter) != noErr)
        throw __LINE__;
    return diameter;
}

// The classic record of a mouse event of the overlay: the location is global.
EventRecord RecordOf(EventRef event, EventKind what) {
    // The empty braces zero the fields that are not filled below, such as the message.
    EventRecord record{};
    record.what = what;
    // Time and modifier keys are those of the moment of this call, not values stored in the event.
    record.when = TickCount();
    record.modifiers = GetCurrentKeyModifiers();
    if (GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr,
                          sizeof record.where, nullptr, &record.where) != noErr)
        throw __LINE__;
    return record;
}

SInt16 WidthOf(const Rect& r) {
    return SInt16(r.right - r.left);
}

} // namespace

// These six events are static, so all documents share them; each stays null until
// InitializeCarbonEventHandling makes it.
EventRef SQuilloryDoc::m_eventRefGuideShow = nullptr;
EventRef SQuilloryDoc::m_eventRefGuideHide = nullptr;
EventRef SQuilloryDoc::m_eventRefGuideBlack = nullptr;
EventRef SQuilloryDoc::m_eventRefGuideWhite = nullptr;
EventRef SQuilloryDoc::m_eventRefGuideOuterDiameter = nullptr;
EventRef SQuilloryDoc::m_eventRefGuideInnerDiameter = nullptr;

void SQuilloryDoc::RemoveHandler(EventHandlerRef& handler) {
    if (handler != nullptr) RemoveEventHandler(handler);
    // Clearing the reference turns a second call into a no-op and lets the caller install into the
    // same variable again.
    handler = nullptr;
}

bool SQuilloryDoc::InitializeCarbonEventHandling() {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        // Show and hide are made anew on each call, while the four below are made only if missing.
        // A later document thus reuses those four, including any diameter still stored in them.
        MakeGuideEvent(m_eventRefGuideShow, kEventGuideShow);
        MakeGuideEvent(m_eventRefGuideHide, kEventGuideHide);
        const std::array<std::pair<EventRef*, UInt32>, 4> once = {{
            {&m_eventRefGuideBlack, kEventGuideBlack},
            {&m_eventRefGuideWhite, kEventGuideWhite},
            {&m_eventRefGuideOuterDiameter, kEventGuideOuterDiameter},
            {&m_eventRefGuideInnerDiameter, kEventGuideInnerDiameter},
        }};
        for (const auto& [shared, kind] : once)
            if (*shared == nullptr) MakeGuideEvent(*shared, kind);
        WindowRef window = GetWindow() != nullptr ? GetWindow()->GetMacWindow() : nullptr;
        // The Mac window has to exist before this method is called, since SetGuide sends to its
        // event target and throws while that is null.
        if (window == nullptr) throw __LINE__;
        mWindowEventTarget = GetWindowEventTarget(window);
        if (mWindowEventTarget == nullptr) throw __LINE__;
        if (!InitializeCarbonEventHandler()) throw __LINE__;
    });
}

bool SQuilloryDoc::InitializeCarbonEventHandler() {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        // Removing the document's earlier handler first makes a repeated call replace it;
        // otherwise the old one would stay installed with its reference overwritten.
        RemoveHandler(mApplicationHandler);
        if (InstallEventHandler(GetApplicationEventTarget(), CarbonEventHandler,
                                Count(kApplicationEvents), kApplicationEvents, this,
                                &mApplicationHandler) != noErr)
            throw __LINE__;
    });
}

bool SQuilloryDoc::InitializeCarbonEventHandlerForWindow() {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        LWindow* window = GetWindow();
        if (window == nullptr || window->GetMacWindow() == nullptr) throw __LINE__;
        // Unlike the application's handler, this one is not replaced: a second call throws before
        // it can install a duplicate handler or add a second wheel attachment.
        if (mWindowHandler != nullptr) throw __LINE__;
        if (InstallEventHandler(GetWindowEventTarget(window->GetMacWindow()),
                                CarbonEventHandlerForWindow, Count(kWindowEvents), kWindowEvents,
                                this, &mWindowHandler) != noErr)
            throw __LINE__;
        // The window owns the attachment.
        auto* wheel = new SMouseWheelScrollAttachment(window);
        wheel->InstallEventHandler();
    });
}

bool SQuilloryDoc::InitializeCarbonEventHandlerForOverlayWindow() {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        // The overlay window must be created first, as the handler is installed on that window's
        // own target.
        if (mOverlayWindow == nullptr) throw __LINE__;
        if (InstallEventHandler(GetWindowEventTarget(mOverlayWindow),
                                CarbonEventHandlerForOverlayWindow, Count(kOverlayEvents),
                                kOverlayEvents, this, &mOverlayHandler) != noErr)
            throw __LINE__;
    });
}

// Sends the guide's settings as separate events, each handled before the next is sent. Showing a
// black guide of 120 and 15 sends black, outer 120, inner 15 and then show. Hiding sends the hide
// event alone and ignores the colour and diameters.
bool SQuilloryDoc::SetGuide(bool show, long colour, float outerDiameter, float innerDiameter) {
    return RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        if (mWindowEventTarget == nullptr) throw __LINE__;
        if (show) {
            // Any colour other than the black code counts as white.
            SendGuideEvent(OSType(colour) == kBlackGuide ? m_eventRefGuideBlack
                                                         : m_eventRefGuideWhite,
                           mWindowEventTarget);
            const std::pair<EventRef, float> diameters[] = {
                {m_eventRefGuideOuterDiameter, outerDiameter},
                {m_eventRefGuideInnerDiameter, innerDiameter},
            };
            for (const auto& [event, diameter] : diameters) {
                if (event == nullptr) throw __LINE__;
                // The shared event is reused, so its diameter is overwritten just before each
                // send.
                if (SetEventParameter(event, GetEventKind(event), kGuideDiameterType,
                                      sizeof diameter, &diameter) != noErr)
                    throw __LINE__;
                SendGuideEvent(event, mWindowEventTarget);
            }
        }
        // Show goes last because its handling draws the circles, which should find the new colour
        // and diameters already in place. The window does not handle guide events, so they pass on
        // to the application's target, where CarbonEventHandler is installed.
        SendGuideEvent(show ? m_eventRefGuideShow : m_eventRefGuideHide, mWindowEventTarget);
    });
}

// Services: the pasteboard's types and paste reach the program's Carbon handlers on no
// desktop here; their parameters are read and nothing more is done.
OSStatus CarbonEventHandler(EventHandlerCallRef, EventRef event, void* document) {
    RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        // The installing document is only checked for a window. Guide events act on the document
        // last activated, which may be another one.
        auto* installer = static_cast<SQuilloryDoc*>(document);
        if (installer == nullptr || installer->GetWindow() == nullptr) throw __LINE__;
        if (GetEventClass(event) == kEventClassService) {
            if (GetEventKind(event) == kEventServiceGetTypes) {
                void* types = nullptr;
                if (GetEventParameter(event, kEventParamServicePasteTypes, typeCFMutableArrayRef,
                                      nullptr, sizeof types, nullptr, &types) != noErr)
                    throw __LINE__;
            } else {
                void* scrap = nullptr;
                if (GetEventParameter(event, kEventParamScrapRef, typeScrapRef, nullptr,
                                      sizeof scrap, nullptr, &scrap) != noErr)
                    throw __LINE__;
            }
            return;
        }
        SQuilloryDoc* doc = SQuilloryPane::m_pDocLastActivated;
        // With no activated document, or one without a pane or model, a guide event changes
        // nothing.
        if (doc == nullptr || doc->mPane == nullptr || doc->mPane->Model() == nullptr)
            throw __LINE__;
        SQuilloryModel& model = *doc->mPane->Model();
        switch (GetEventKind(event)) {
        case SQuilloryDoc::kEventGuideShow:
            // The document's flag and the model's overlay setting change together, here and on
            // hide; both are set before the circles are drawn.
            doc->mHasCDGuide = true;
            model.SetOverlay(true);
            doc->DrawCDCircles();
            break;
        case SQuilloryDoc::kEventGuideHide:
            doc->mHasCDGuide = false;
            model.SetOverlay(false);
            break;
        case SQuilloryDoc::kEventGuideBlack:
        case SQuilloryDoc::kEventGuideWhite:
            // The colour is kept in the document and copied to the model, as are the diameters
            // below, so a change to one place needs the other.
            doc->mGuideColor =
                GetEventKind(event) == SQuilloryDoc::kEventGuideBlack ? kBlack : kWhite;
            model.SetGuideColor(doc->mGuideColor);
            break;
        case SQuilloryDoc::kEventGuideOuterDiameter:
            doc->mGuideOuterDiameter = Diameter(event);
            model.SetGuideOuterDiameter(doc->mGuideOuterDiameter);
            break;
        case SQuilloryDoc::kEventGuideInnerDiameter:
            doc->mGuideInnerDiameter = Diameter(event);
            model.SetGuideInnerDiameter(doc->mGuideInnerDiameter);
            break;
        default:
            break;
        }
    });
    // Answered for every event that arrives here, even when the block above left early, so the
    // event goes no further.
    return noErr;
}

// The canvas follows the window's frame through its bindings; what the handler adds is the
// scroll that keeps the view's middle where it was, the overlay on the content and the
// handles drawn again.
OSStatus CarbonEventHandlerForWindow(EventHandlerCallRef, EventRef event, void* document) {
    RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        auto* doc = static_cast<SQuilloryDoc*>(document);
        if (doc == nullptr || doc->mPane == nullptr || doc->GetWindow() == nullptr) throw __LINE__;
        LWindow& window = *doc->GetWindow();
        SQuilloryPane& pane = *doc->mPane;
        Rect now;
        // Read once on entry, so it is the frame at the time of this event: the old one when a
        // resize starts, the new one when it completes.
        window.GetGlobalBounds(now);
        // Takes global coordinates and does nothing while there is no overlay window.
        auto overlayTo = [&](const Rect& bounds) {
            if (doc->mOverlayWindow != nullptr)
                SetWindowBounds(doc->mOverlayWindow, kWindowContentRgn, &bounds);
        };
        switch (GetEventKind(event)) {
        case kEventWindowContextualMenuSelect:
            // Only the flag is set; the menu event itself continues to other handlers through the
            // result at the end.
            SContextualMenuAttachment::sInContextMenuEvent = true;
            break;
        case kEventWindowResizeStarted:
            // Kept so that the completed resize can work out how much the width changed.
            doc->mResizeStartBounds = now;
            break;
        case kEventWindowResizeCompleted: {
            // Half the change in width keeps the middle in place: growing from 600 to 800 gives
            // 100 and scrolls by -100. Odd changes round toward zero, so 605 gives 2.
            const SInt16 half = SInt16((WidthOf(now) - doc->mResizeStartBounds.Width()) / 2);
            pane.ScrollImageBy(-half, 0, true);
            overlayTo(now);
            pane.HiliteGrabs(true);
            break;
        }
        case kEventWindowZoom: {
            // State 2 means that a zoom has begun and its change of bounds is still awaited.
            doc->mZoomState = 2;
            Rect standard;
            // The frame is saved only when the window is not already at its standard bounds, so a
            // zoom back does not overwrite the size it had before.
            if (!window.CalcStandardBounds(standard)) doc->mPreZoomBounds = now;
            overlayTo(standard);
            break;
        }
        case kEventWindowBoundsChanged: {
            // Ordinary moves and resizes also change the bounds and are ignored here. Setting the
            // state to 1 makes the first change after a zoom the only one that counts, so the view
            // is not scrolled twice.
            if (doc->mZoomState != 2) break;
            doc->mZoomState = 1;
            Rect standard;
            const bool atStandard = window.CalcStandardBounds(standard);
            const Rect reached = atStandard ? standard : now;
            const SInt16 dx = SInt16(WidthOf(reached) - doc->mPreZoomBounds.Width());
            const SInt16 half = SInt16(dx / 2);
            // Zooming from 600 up to a standard width of 1000 gives dx 400 and half 200, and the
            // image scrolls by -200. A change of less than two pixels gives 0 and no scroll.
            if (half != 0) pane.ScrollImageBy(atStandard ? -half : half, 0, true);
            overlayTo(reached);
            pane.HiliteGrabs(true);
            break;
        }
        default:
            break;
        }
    });
    // The window's events are only observed: this result lets the normal handling of the resize,
    // zoom or menu carry on.
    return eventNotHandledErr;
}

OSStatus CarbonEventHandlerForOverlayWindow(EventHandlerCallRef callRef, EventRef event,
                                            void* document) {
    const UInt32 kind = GetEventKind(event);
    // Drags are passed on untouched, before the remaining handlers are called or a record is
    // built.
    if (kind == kEventMouseDragged) return eventNotHandledErr;
    RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        auto* doc = static_cast<SQuilloryDoc*>(document);
        if (doc == nullptr || doc->GetWindow() == nullptr) throw __LINE__;
        // The other handlers get the event first. If one of them takes it, the window below is not
        // given the mouse as well.
        if (CallNextEventHandler(callRef, event) != eventNotHandledErr) return;
        LWindow& window = *doc->GetWindow();
        if (kind == kEventMouseDown) {
            // The click goes straight to the document's window with its global location, as if the
            // overlay were not there.
            window.ClickInContent(RecordOf(event, mouseDown));
            return;
        }
        // A move has no classic event of its own, so the record is a null event that carries just
        // location, time and modifiers.
        const EventRecord record = RecordOf(event, nullEvent);
        Rect content;
        GetWindowBounds(window.GetMacWindow(), kWindowContentRgn, &content);
        if (PtInRect(record.where, &content)) {
            // The conversion changes its argument in place, so it works on a copy; the record
            // passed along with it keeps the global location.
            Point port = record.where;
            window.GlobalToPortPoint(port);
            MNewRegion scratch(NewRgn());
            window.AdjustContentMouse(port, record, scratch);
        } else {
            // Outside the content the arrow is restored, so a cursor set by a pane does not
            // linger.
            InitCursor();
        }
    });
    // Presses and moves count as handled here, whichever path the block took; only drags return
    // earlier with another result.
    return noErr;
}
