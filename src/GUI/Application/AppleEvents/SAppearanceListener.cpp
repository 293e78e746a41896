/*
 * Keeps the list of living listeners and passes appearance events through it. A broadcast calls
 * each listener's event operation, which picks the change operation by number; a subclass may
 * override either level. The list holds plain pointers and owns nothing, so the destructor's
 * removal is what keeps it valid.
 */
#include "GUI/Application/AppleEvents/SAppearanceListener.h"

#include <algorithm>

std::vector<SAppearanceListener*> SAppearanceListener::sListeners;

SAppearanceListener::SAppearanceListener() {
    // This runs before a derived constructor's body, so the listener can be found before it is
    // fully built.
    sListeners.push_back(this);
}

SAppearanceListener::~SAppearanceListener() {
    sListeners.erase(std::remove(sListeners.begin(), sListeners.end(), this), sListeners.end());
}

void SAppearanceListener::OnAppearanceChanged(const AEDesc&) {}

void SAppearanceListener::OnSystemFontChanged(const AEDesc&) {}

void SAppearanceListener::OnSmallSystemFontChanged(const AEDesc&) {}

void SAppearanceListener::OnViewsFontChanged(const AEDesc&) {}

void SAppearanceListener::OnAppearanceEvent(const AEDesc& event, long number) {
    switch (number) {
    case kAppearanceChanged:
        OnAppearanceChanged(event);
        break;
    case kSystemFontChanged:
        OnSystemFontChanged(event);
        break;
    case kSmallSystemFontChanged:
        OnSmallSystemFontChanged(event);
        break;
    case kViewsFontChanged:
        OnViewsFontChanged(event);
        break;
    default:
        break;
    }
}

void SAppearanceListener::BroadcastAppearanceEvent(const AEDesc& event, long number) {
    // A listener's handling may make or destroy listeners: the round goes over the list as it
    // was, passing over those that are gone.
    const std::vector<SAppearanceListener*> round = sListeners;
    // The copied pointer is only compared until it is found in the live list. Listeners made
    // during the round wait for the next one.
    for (SAppearanceListener* listener : round)
        if (std::find(sListeners.begin(), sListeners.end(), listener) != sListeners.end())
            listener->OnAppearanceEvent(event, number);
}
