/*
 * Keeps two program-wide queues of pointers and calls SpendTime on their members when an event
 * loop passes its event in. Starting joins a queue; stopping or destruction leaves it. The queues
 * own nothing, so clearing them deletes no periodical.
 */
#include "Platform/Framework/LPeriodical.h"

#include "Platform/Framework/TArrayIterator.h"

namespace {

// Built at the first call, so a periodical made during static initialisation can already join.
TArray<LPeriodical*>& Idlers() {
    static TArray<LPeriodical*> queue;
    return queue;
}

TArray<LPeriodical*>& Repeaters() {
    static TArray<LPeriodical*> queue;
    return queue;
}

// A second start changes nothing, so a periodical has one place in a queue and one turn in a walk.
void Join(TArray<LPeriodical*>& queue, LPeriodical* periodical) {
    if (!queue.ContainsItem(periodical)) queue.AddItem(periodical);
}

void DevoteTime(TArray<LPeriodical*>& queue, const EventRecord& event) {
    TArrayIterator<LPeriodical*> iterator(queue);
    LPeriodical* periodical = nullptr;
    while (iterator.Next(periodical))
        periodical->SpendTime(event);
}

} // namespace

LPeriodical::~LPeriodical() {
    Idlers().Remove(this);
    Repeaters().Remove(this);
}

void LPeriodical::StartIdling() {
    Join(Idlers(), this);
}

void LPeriodical::StopIdling() {
    Idlers().Remove(this);
}

bool LPeriodical::IsIdling() const {
    return Idlers().ContainsItem(const_cast<LPeriodical*>(this));
}

void LPeriodical::StartRepeating() {
    Join(Repeaters(), this);
}

void LPeriodical::StopRepeating() {
    Repeaters().Remove(this);
}

bool LPeriodical::IsRepeating() const {
    return Repeaters().ContainsItem(const_cast<LPeriodical*>(this));
}

void LPeriodical::DevoteTimeToIdlers(const EventRecord& event) {
    DevoteTime(Idlers(), event);
}

void LPeriodical::DevoteTimeToRepeaters(const EventRecord& event) {
    DevoteTime(Repeaters(), event);
}

// A periodical in both queues gets two turns when hadEvent is false, the idler's first, and one
// when it is true.
void LPeriodical::DevoteTimeForPass(const EventRecord& event, bool hadEvent) {
    if (!hadEvent) DevoteTimeToIdlers(event);
    DevoteTimeToRepeaters(event);
}

bool LPeriodical::AnyIdlers() {
    return Idlers().GetCount() > 0;
}

bool LPeriodical::AnyRepeaters() {
    return Repeaters().GetCount() > 0;
}

void LPeriodical::DeleteIdlerAndRepeaterQueues() {
    Idlers().RemoveAllItems();
    Repeaters().RemoveAllItems();
}
