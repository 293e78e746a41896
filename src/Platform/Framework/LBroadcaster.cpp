/*
 * Keeps both ends of a link in step: a pair is entered in the broadcaster's list and in the
 * listener's, and both entries go together. The destructor unlinks through RemoveListener too, so
 * no listener is left with a pointer to a dead broadcaster.
 */
#include "Platform/Framework/LBroadcaster.h"

#include "Platform/Framework/LListener.h"
#include "Platform/Framework/TArrayIterator.h"

LBroadcaster::~LBroadcaster() {
    LListener* listener = nullptr;
    while (mListeners.FetchItemAt(index_First, listener))
        RemoveListener(listener);
}

void LBroadcaster::AddListener(LListener* listener) {
    if (listener == nullptr || HasListener(listener)) return;
    mListeners.AddItem(listener);
    listener->mBroadcasters.AddItem(this);
}

void LBroadcaster::RemoveListener(LListener* listener) {
    if (!HasListener(listener)) return;
    mListeners.Remove(listener);
    listener->mBroadcasters.Remove(this);
}

bool LBroadcaster::HasListener(const LListener* listener) const {
    return mListeners.ContainsItem(const_cast<LListener*>(listener));
}

void LBroadcaster::BroadcastMessage(MessageT message, void* ioParam) {
    if (!mIsBroadcasting) return;
    // The listener's own flag is read just before its call, so one listener can silence a later
    // one during the same broadcast.
    TArrayIterator<LListener*> iterator(mListeners);
    LListener* listener = nullptr;
    while (iterator.Next(listener))
        if (listener->IsListening()) listener->ListenToMessage(message, ioParam);
}
