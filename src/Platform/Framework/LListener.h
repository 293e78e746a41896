/*
 * Base for objects that take messages from broadcasters. LBroadcaster, a friend, maintains
 * mBroadcasters as it adds and removes listeners, so links are made from that side; the listening
 * flag mutes delivery without breaking a link.
 */
#pragma once
// Hears the messages of the broadcasters it listens to (see LBroadcaster).

#include "Platform/Framework/FrameworkTypes.h"
#include "Platform/Framework/TArray.h"

class LBroadcaster;

class LListener {
public:
    LListener() = default;
    LListener(const LListener&) = delete;
    LListener& operator=(const LListener&) = delete;
    virtual ~LListener();

    void StartListening() { mIsListening = true; }
    void StopListening() { mIsListening = false; }
    bool IsListening() const { return mIsListening; }
    bool HasBroadcaster(const LBroadcaster* broadcaster) const;

    virtual void ListenToMessage(MessageT message, void* ioParam) = 0;

private:
    friend class LBroadcaster;
    TArray<LBroadcaster*> mBroadcasters;
    bool mIsListening = true;
};
