#pragma once
// Objects that get time from the event loop: repeaters on every pass, idlers on passes that
// brought no event. A periodical may start or stop any periodical, itself included, or be
// deleted while the queues are walked: one stopped or deleted before its turn gets none, and
// one started joins the end of its queue and gets its turn in the same walk.

#include "Platform/Core/MacEvents.h"

class LPeriodical {
public:
    LPeriodical() = default;
    LPeriodical(const LPeriodical&) = delete;
    LPeriodical& operator=(const LPeriodical&) = delete;
    // Leaves both queues.
    virtual ~LPeriodical();

    virtual void SpendTime(const EventRecord& event) = 0;

    virtual void StartIdling();
    virtual void StopIdling();
    bool IsIdling() const;
    virtual void StartRepeating();
    virtual void StopRepeating();
    bool IsRepeating() const;

    static void DevoteTimeToIdlers(const EventRecord& event);
    static void DevoteTimeToRepeaters(const EventRecord& event);
    // One pass of an event loop: the idlers when no event came, then the repeaters.
    static void DevoteTimeForPass(const EventRecord& event, bool hadEvent);
    // Whether any periodical is idling or repeating: an event loop that waits for events
    // must then come round soon enough to give them time.
    static bool AnyIdlers();
    static bool AnyRepeaters();
    // Takes every periodical off both queues (at the end of the program).
    static void DeleteIdlerAndRepeaterQueues();
};
