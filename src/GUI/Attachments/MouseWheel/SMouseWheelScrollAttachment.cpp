/*
 * Turns a window's mouse-wheel events into scrolling of the view under the pointer. The attachment
 * joins the window when built, and the finish-create message makes it register HandleEvent with
 * its own address as the callback's data. HandleEvent reads axis, delta and pointer position from
 * the event and passes them to ScrollView, which looks up the view and moves its image. Removing
 * the handler in the destructor keeps the event system from calling back into a deleted
 * attachment.
 */
#include "GUI/Attachments/MouseWheel/SMouseWheelScrollAttachment.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/LScroller.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"

namespace {

constexpr const char* kLogSource = "GUI/Attachments/SMouseWheelScrollAttachment";
// The numbers of the checks that fail.
constexpr int kNoWindow = 1;
constexpr int kInstalledAlready = 2;
constexpr int kInstallFailed = 3;
constexpr int kAxisUnread = 4;
constexpr int kDeltaUnread = 5;
constexpr int kLocationUnread = 6;
constexpr int kUnknownAxis = 7;
constexpr int kNoWindowToScroll = 8;

constexpr EventTypeSpec kWheelMoved[] = {{kEventClassMouse, kEventMouseWheelMoved}};

// The view a wheel over the pane scrolls: a scroller's scrolling view, or the first view from
// the pane outwards; null when there is none below the window itself.
LView* ViewToScroll(LPane* pane, const LWindow* window) {
    // Walks outwards from the deepest pane hit. The scroller test comes first because a scroller
    // is itself a view: tested the other way round, a hit on its scroll bar would scroll the
    // scroller and not its contents.
    for (; pane != nullptr && pane != window; pane = pane->GetSuperView()) {
        if (auto* scroller = dynamic_cast<LScroller*>(pane)) return scroller->GetScrollingView();
        if (auto* view = dynamic_cast<LView*>(pane)) return view;
    }
    return nullptr;
}

} // namespace

SMouseWheelScrollAttachment::SMouseWheelScrollAttachment(LWindow* window)
    : LAttachment(msg_FinishCreate, true), mWindow(window) {
    if (window == nullptr) {
        CReportError::ReportError(kLogSource, kNoWindow);
        return;
    }
    window->AddAttachment(this);
}

SMouseWheelScrollAttachment::~SMouseWheelScrollAttachment() {
    UninstallEventHandler();
}

void SMouseWheelScrollAttachment::ExecuteSelf(MessageT, void*) {
    InstallEventHandler();
}

void SMouseWheelScrollAttachment::InstallEventHandler() {
    if (mWindow == nullptr) {
        CReportError::ReportError(kLogSource, kNoWindow);
        return;
    }
    // Registering again would overwrite mHandlerRef and lose the reference needed to remove the
    // first handler.
    if (mHandlerUPP != nullptr || mHandlerRef != nullptr) {
        CReportError::ReportError(kLogSource, kInstalledAlready);
        return;
    }
    // The callback is the plain function; making it cannot fail.
    mHandlerUPP = &HandleEvent;
    if (::InstallEventHandler(GetWindowEventTarget(mWindow->GetMacWindow()), mHandlerUPP, 1,
                              kWheelMoved, this, &mHandlerRef) != noErr) {
        // Both fields go back to null so that a later call can try again instead of being refused
        // as installed already.
        mHandlerRef = nullptr;
        mHandlerUPP = nullptr;
        CReportError::ReportError(kLogSource, kInstallFailed);
    }
}

void SMouseWheelScrollAttachment::UninstallEventHandler() {
    // The window's target may have gone with the window already, taking the handler along.
    if (mHandlerRef != nullptr) RemoveEventHandler(mHandlerRef);
    mHandlerRef = nullptr;
    mHandlerUPP = nullptr;
}

// Being static, it gets its object through the data pointer given at installation. A parameter
// that cannot be read is logged and its error returned; otherwise the result is noErr, which tells
// the event system the event was handled, even when nothing scrolled.
OSStatus SMouseWheelScrollAttachment::HandleEvent(EventHandlerCallRef, EventRef event,
                                                  void* attachment) {
    EventMouseWheelAxis axis = 0;
    SInt32 delta = 0;
    Point where = {0, 0};
    OSStatus status = GetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis,
                                        nullptr, sizeof axis, nullptr, &axis);
    if (status != noErr) {
        CReportError::ReportError(kLogSource, kAxisUnread);
        return status;
    }
    status = GetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta,
                               nullptr, &delta);
    if (status != noErr) {
        CReportError::ReportError(kLogSource, kDeltaUnread);
        return status;
    }
    status = GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof where,
                               nullptr, &where);
    if (status != noErr) {
        CReportError::ReportError(kLogSource, kLocationUnread);
        return status;
    }
    auto* self = static_cast<SMouseWheelScrollAttachment*>(attachment);
    switch (axis) {
    case kEventMouseWheelAxisX:
        // The steps take the opposite sign of the wheel: a delta of 1 on the vertical axis becomes
        // -1 step, which with a unit of 16 scrolls the image by -16.
        self->ScrollView(-delta, 0, where);
        break;
    case kEventMouseWheelAxisY:
        self->ScrollView(0, -delta, where);
        break;
    default:
        CReportError::ReportError(kLogSource, kUnknownAxis);
        break;
    }
    return status;
}

void SMouseWheelScrollAttachment::ScrollView(SInt32 hSteps, SInt32 vSteps, Point globalMouse) {
    if (mWindow == nullptr) {
        CReportError::ReportError(kLogSource, kNoWindowToScroll);
        return;
    }
    // While a modal window is up, the windows behind it take no wheel, as they take no clicks.
    if (!UDesktop::WindowTakesClicks(mWindow)) return;
    // Panes are looked up in port coordinates, so the global point is converted first, in place on
    // a copy.
    Point port = globalMouse;
    mWindow->GlobalToPortPoint(port);
    LView* view = ViewToScroll(mWindow->FindDeepSubPaneContaining(port.h, port.v), mWindow);
    if (view == nullptr) return;
    SPoint32 unit;
    view->GetScrollUnit(unit);
    view->ScrollPinnedImageBy(hSteps * unit.h, vSteps * unit.v, true);
}
