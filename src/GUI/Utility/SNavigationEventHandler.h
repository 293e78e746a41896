#pragma once
// The program's side of the events a file dialog passes to its callback while it is up: the
// current event dispatcher's attachments see each one, a null event gives idle time, update
// and activate events of the program's windows are dispatched, and the repeaters get time, so
// the windows behind the dialog redraw and the periodic tasks keep running.

#include "Toolbox/MNavigationEventHandler.h"

class SNavigationEventHandler : public MNavigationEventHandler {
public:
    // A record without an event does nothing; without a dispatcher only the repeaters get time.
    void OnEvent(NavCBRec* params) override;
};
