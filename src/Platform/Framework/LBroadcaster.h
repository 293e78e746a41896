#pragma once
// Sends messages to the listeners that listen to it. Broadcaster and listener know each other,
// so whichever dies first leaves the other; a listener removed (or destroyed) while a message
// is being broadcast is not called afterwards.

#include "Platform/Framework/FrameworkTypes.h"
#include "Platform/Framework/TArray.h"

class LListener;

class LBroadcaster {
public:
    LBroadcaster() = default;
    LBroadcaster(const LBroadcaster&) = delete;
    LBroadcaster& operator=(const LBroadcaster&) = delete;
    virtual ~LBroadcaster();

    // A listener is added once however often it is added.
    void AddListener(LListener* listener);
    void RemoveListener(LListener* listener);
    bool HasListener(const LListener* listener) const;

    void StartBroadcasting() { mIsBroadcasting = true; }
    void StopBroadcasting() { mIsBroadcasting = false; }
    bool IsBroadcasting() const { return mIsBroadcasting; }

    // Calls ListenToMessage of every listener that is listening, in the order they were added.
    virtual void BroadcastMessage(MessageT message, void* ioParam = nullptr);

private:
    TArray<LListener*> mListeners;
    bool mIsBroadcasting = true;
};
