/*
 * Unlinks a dying listener from its broadcasters; RemoveListener also edits mBroadcasters, which
 * is what brings the loop to an end.
 */
#include "Platform/Framework/LListener.h"

#include "Platform/Framework/LBroadcaster.h"

LListener::~LListener() {
    LBroadcaster* broadcaster = nullptr;
    while (mBroadcasters.FetchItemAt(index_First, broadcaster))
        broadcaster->RemoveListener(this);
}

bool LListener::HasBroadcaster(const LBroadcaster* broadcaster) const {
    return mBroadcasters.ContainsItem(const_cast<LBroadcaster*>(broadcaster));
}
