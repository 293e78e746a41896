#pragma once
// The four kinds of alert, with an event filter routed to the most recent alert object: alert
// objects form a stack through m_next, the newest on top (sTopAlert).

#include "Platform/Dialogs/Dialogs.h"

class MAlert {
public:
    MAlert();
    MAlert(const MAlert&) = delete;
    MAlert& operator=(const MAlert&) = delete;

    // The standard filter by default.
    virtual Boolean OnModalFilter(DialogRef dialog, EventRecord& event, SInt16& itemHit);
    virtual ~MAlert();

    // The top alert's OnModalFilter; false when no alert is alive or the call throws.
    static Boolean ModalFilterProc(DialogRef dialog, EventRecord* event, SInt16* itemHit);

    // The alert of the resource id with the routing filter; the item hit.
    SInt16 DoAlert(SInt16 id);
    SInt16 DoStopAlert(SInt16 id);
    SInt16 DoNoteAlert(SInt16 id);
    SInt16 DoCautionAlert(SInt16 id);

    static MAlert* sTopAlert;
    static ModalFilterUPP sModalFilterProc;

protected:
    MAlert* m_next;
};
