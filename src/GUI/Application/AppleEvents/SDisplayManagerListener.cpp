/*
 * Registers listeners by construction and destruction and sends them display events; the list does
 * not own them.
 */
#include "GUI/Application/AppleEvents/SDisplayManagerListener.h"

#include <algorithm>

std::vector<SDisplayManagerListener*> SDisplayManagerListener::sDisplayManagerListeners;

SDisplayManagerListener::SDisplayManagerListener() {
    sDisplayManagerListeners.push_back(this);
}

SDisplayManagerListener::~SDisplayManagerListener() {
    auto& list = sDisplayManagerListeners;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SDisplayManagerListener::BroadcastDisplayManagerEvent(const AEDesc& event, long eventID) {
    const auto& list = sDisplayManagerListeners;
    // A copy is walked because handling may change the list and invalidate its iterators. The
    // reference above still shows the live list, so removals are noticed.
    const std::vector<SDisplayManagerListener*> round = list;
    for (SDisplayManagerListener* listener : round)
        if (std::find(list.begin(), list.end(), listener) != list.end())
            listener->OnDisplayManagerEvent(event, eventID);
}
