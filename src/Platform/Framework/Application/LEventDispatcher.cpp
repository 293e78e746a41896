#include "Platform/Framework/Application/LEventDispatcher.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/HIView/EventTargets.h"
#include "Platform/Menus/HelpMenu.h"

LEventDispatcher* LEventDispatcher::sCurrentDispatcher = nullptr;
bool LEventDispatcher::sSuspended = false;

namespace {

// The item marked as the current document's.
struct DocItem {
    MenuID menu = 0;
    SInt16 item = 0;
} sDocItem;

LCommander* CommandTarget() {
    LCommander* target = LCommander::GetTarget();
    return target ? target : LCommander::GetTopCommander();
}

// A handler of the window's activation event that takes it activates the window itself, in
// place of the framework's own activation.
bool ActivatedByHandler(WindowRef window) {
    EventTargetRef target = GetWindowEventTarget(window);
    EventRef activated = nullptr;
    if (target == nullptr ||
        CreateEvent(nullptr, kEventClassWindow, kEventWindowActivated, GetCurrentEventTime(),
                    kEventAttributeNone, &activated) != noErr)
        return false;
    SetEventParameter(activated, FourCC("----"), typeWindowRef, sizeof window, &window);
    const bool handled = SendEventToEventTarget(activated, target) == noErr;
    ReleaseEvent(activated);
    return handled;
}
} // namespace

LEventDispatcher::LEventDispatcher() : mSaveDispatcher(sCurrentDispatcher) {
    sCurrentDispatcher = this;
}

LEventDispatcher::~LEventDispatcher() {
    if (sCurrentDispatcher == this) sCurrentDispatcher = mSaveDispatcher;
}

void LEventDispatcher::DispatchEvent(const EventRecord& event) {
    switch (event.what) {
    case mouseDown:
        EventMouseDown(event);
        break;
    case mouseUp:
        EventMouseUp(event);
        break;
    case keyDown:
        EventKeyDown(event);
        break;
    case autoKey:
        EventAutoKey(event);
        break;
    case keyUp:
        EventKeyUp(event);
        break;
    case updateEvt:
        EventUpdate(event);
        break;
    case activateEvt:
        EventActivate(event);
        break;
    case osEvt:
        EventOS(event);
        break;
    case kHighLevelEvent:
        EventHighLevel(event);
        break;
    default:
        break;
    }
}

void LEventDispatcher::UseIdleTime(const EventRecord& event) {
    LPeriodical::DevoteTimeToIdlers(event);
}

void LEventDispatcher::AdjustCursor(const EventRecord& event, RgnHandle outMouseRgn) {
    WindowRef macWindow = nullptr;
    const WindowPartCode part = FindWindow(event.where, &macWindow);
    LWindow* window = part == inContent ? LWindow::FetchWindowObject(macWindow) : nullptr;
    if (window == nullptr || !UDesktop::WindowTakesClicks(window)) {
        InitCursor();
        if (outMouseRgn) SetEmptyRgn(outMouseRgn);
        return;
    }
    Point portPt = event.where;
    window->GlobalToPortPoint(portPt);
    RgnHandle region = outMouseRgn ? outMouseRgn : NewRgn();
    window->AdjustMouse(portPt, event, region);
    if (!outMouseRgn) DisposeRgn(region);
}

void LEventDispatcher::UpdateMenus() {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    LCommander* target = CommandTarget();
    if (bar == nullptr || target == nullptr) return;
    auto refresh = [target](MenuRef ref, SInt16 item, CommandT command) {
        Str255 text;
        GetMenuItemText(ref, MenuItemIndex(item), text);
        if (text[0] > 0 && text[1] == '-') return; // a divider
        SInt16 key = 0;
        GetItemCmd(ref, MenuItemIndex(item), &key);
        if (key == hMenuCmd) return; // a submenu's item opens it
        if (command == cmd_Nothing) return;
        Boolean enabled = false, usesMark = false;
        UInt16 mark = noMark;
        Str255 name;
        target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
        if (enabled)
            EnableMenuItem(ref, MenuItemIndex(item));
        else
            DisableMenuItem(ref, MenuItemIndex(item));
        if (usesMark) SetItemMark(ref, MenuItemIndex(item), SInt16(mark));
        if (name[0] > 0) SetMenuItemText(ref, MenuItemIndex(item), name);
    };
    for (LMenu* menu : bar->Menus())
        for (SInt16 item = 1, n = menu->CountItems(); item <= n; ++item)
            refresh(menu->GetMacMenuH(), item, menu->CommandFromIndex(item));
    // The program's items of the system's Help menu answer their synthetic commands; the
    // system's own items are the system's.
    if (GetMenuHandle(kHMHelpMenuID) == nullptr || bar->FetchMenu(kHMHelpMenuID) != nullptr) return;
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    if (HMGetHelpMenu(&help, &first) != noErr || help == nullptr) return;
    for (SInt16 item = SInt16(first), n = CountMenuItems(help); item <= n; ++item)
        refresh(help, item, LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, item));
}

void LEventDispatcher::SetCurrentDocMenuItem(CommandT command) {
    ResIDT menuID = 0;
    SInt16 item = 0;
    if (!LCommander::IsSyntheticCommand(command, menuID, item)) return;
    if (MenuRef old = GetMenuHandle(sDocItem.menu)) {
        SInt16 mark = 0;
        GetItemMark(old, MenuItemIndex(sDocItem.item), &mark);
        if (mark == checkMark) SetItemMark(old, MenuItemIndex(sDocItem.item), noMark);
    }
    sDocItem = {MenuID(menuID), item};
    if (MenuRef menu = GetMenuHandle(MenuID(menuID)))
        SetItemMark(menu, MenuItemIndex(item), checkMark);
}

void LEventDispatcher::EventMouseDown(const EventRecord& event) {
    WindowRef window = nullptr;
    WindowPartCode part = FindWindow(event.where, &window);
    if (part == inMenuBar)
        ClickMenuBar(event);
    else if (window != nullptr)
        ClickInWindow(part, window, event);
}

void LEventDispatcher::EventMouseUp(const EventRecord&) {}

void LEventDispatcher::ClickMenuBar(const EventRecord& event) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar == nullptr) return;
    UpdateMenus();
    SInt32 choice = 0;
    CommandT command = bar->MenuCommandSelection(event, choice);
    SendMenuCommand(command, choice);
    HiliteMenu(0);
}

void LEventDispatcher::ClickInWindow(WindowPartCode part, WindowRef window,
                                     const EventRecord& event) {
    if (LWindow* object = LWindow::FetchWindowObject(window)) {
        object->HandleClick(event, part);
        return;
    }
    // A window of the system's or the Dialog Manager's: only brought to the front, and not
    // while a framework window is modal. One that closes itself closes from its close box.
    if (UDesktop::FetchTopModal() != nullptr) {
        SysBeep(1);
        return;
    }
    if (part == inGoAway) {
        if (TrackGoAway(window, event.where)) WindowsRunCloseHandler(window);
        return;
    }
    if (window != FrontWindow()) SelectWindow(window);
}

bool LEventDispatcher::HandleMenuKey(const EventRecord& event) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar == nullptr || (event.modifiers & cmdKey) == 0) return false;
    // MenuKey only finds enabled items, so the status must be up to date first.
    UpdateMenus();
    SInt32 choice = 0;
    CommandT command = bar->FindKeyCommand(event, choice);
    if (command == cmd_Nothing) return false;
    SendMenuCommand(command, choice);
    HiliteMenu(0);
    return true;
}

void LEventDispatcher::SendMenuCommand(CommandT command, SInt32 menuChoice) {
    if (command == cmd_Nothing) return;
    LCommander* target = CommandTarget();
    if (target == nullptr) return;
    LCommander::SetUpdateCommandStatus(true);
    target->ProcessCommand(command, &menuChoice);
}

void LEventDispatcher::EventKeyDown(const EventRecord& event) {
    if (HandleMenuKey(event)) return;
    if (LCommander* target = CommandTarget()) target->ProcessKeyPress(event);
}

void LEventDispatcher::EventAutoKey(const EventRecord& event) {
    // A held Command key does not repeat its menu command.
    if (event.modifiers & cmdKey) return;
    if (LCommander* target = CommandTarget()) target->ProcessKeyPress(event);
}

void LEventDispatcher::EventKeyUp(const EventRecord&) {}

void LEventDispatcher::EventUpdate(const EventRecord& event) {
    WindowRef window = GetWindowFromEventMessage(event.message);
    if (window == nullptr) return;
    if (LWindow* object = LWindow::FetchWindowObject(window)) {
        object->UpdatePort();
        return;
    }
    // Without a window object nothing draws; the region is emptied so the event stops.
    BeginUpdate(window);
    EndUpdate(window);
}

void LEventDispatcher::EventActivate(const EventRecord& event) {
    WindowRef window = GetWindowFromEventMessage(event.message);
    if (window == nullptr) return;
    LWindow* object = LWindow::FetchWindowObject(window);
    if (object == nullptr) return;
    if (event.modifiers & activeFlag) {
        if (!ActivatedByHandler(window)) object->Activate();
    } else {
        object->Deactivate();
    }
}

void LEventDispatcher::EventOS(const EventRecord& event) {
    const UInt32 kind = UInt32(event.message >> 24) & 0xFF;
    if (kind == mouseMovedMessage) {
        EventMouseMoved(event); // the cursor was adjusted already
        return;
    }
    if (kind != suspendResumeMessage) return;
    if (event.message & resumeFlag)
        EventResume(event);
    else
        EventSuspend(event);
}

void LEventDispatcher::EventMouseMoved(const EventRecord& event) {
    LPane::SetMousePane(FindMousePane(event.where), &event);
}

LPane* LEventDispatcher::FindMousePane(Point globalPt) const {
    WindowRef macWindow = nullptr;
    if (FindWindow(globalPt, &macWindow) != inContent) return nullptr;
    LWindow* window = LWindow::FetchWindowObject(macWindow);
    // Only a window that takes clicks shows what the mouse is over (none behind a modal
    // dialog).
    if (window == nullptr || !window->IsActive() || !window->IsEnabled() ||
        !UDesktop::WindowTakesClicks(window))
        return nullptr;
    Point portPt = globalPt;
    window->GlobalToPortPoint(portPt);
    LPane* pane = window;
    while (auto* view = dynamic_cast<LView*>(pane)) {
        LPane* sub = view->FindSubPaneHitBy(portPt.h, portPt.v);
        if (sub == nullptr) break;
        pane = sub;
    }
    return pane;
}

// Suspend and resume come in pairs, whichever dispatcher hears each; the desktop's deactivation
// nests, so one suspend is undone by its resume and never twice.
void LEventDispatcher::EventSuspend(const EventRecord&) {
    if (sSuspended) return;
    sSuspended = true;
    UDesktop::Deactivate();
}

void LEventDispatcher::EventResume(const EventRecord&) {
    if (!sSuspended) return;
    sSuspended = false;
    UDesktop::Activate();
}

// Apple events are handled where they are sent (AESend dispatches them at once); a high-level
// record that still reaches the queue carries nothing to dispatch.
void LEventDispatcher::EventHighLevel(const EventRecord&) {}
