#include "GUI/Utility/SNavigationEventHandler.h"

#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/LPeriodical.h"

void SNavigationEventHandler::OnEvent(NavCBRec* params) {
    const EventRecord* event = params != nullptr ? params->eventData.eventDataParms.event : nullptr;
    if (event == nullptr) return;
    if (LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher()) {
        EventRecord copy = *event;
        dispatcher->ExecuteAttachments(msg_Event, &copy);
        // The file dialog is a window of the toolkit's, never one of the program's, so every
        // update and activate event that reaches here is for a window behind it.
        switch (event->what) {
        case nullEvent:
            dispatcher->UseIdleTime(*event);
            break;
        case updateEvt:
        case activateEvt:
            dispatcher->DispatchEvent(*event);
            break;
        default:
            break;
        }
    }
    LPeriodical::DevoteTimeToRepeaters(*event);
}
