#pragma once
// A Sound Manager channel, open for the object's life; disposing of it cuts off what plays.

#include "Platform/Sound/Sound.h"

class MSndChannel {
public:
    // Throws LException with the Sound Manager's result when the channel cannot be opened; the
    // last argument goes into the channel's user information.
    MSndChannel(SInt16 synth, SInt32 init, SndCallBackProcPtr callback, SInt32 userInfo);
    ~MSndChannel();
    MSndChannel(const MSndChannel&) = delete;
    MSndChannel& operator=(const MSndChannel&) = delete;

    operator SndChannelPtr() const { return m_channel; }

    static void CheckOSErr(SInt16 err);

private:
    SndChannelPtr m_channel = nullptr;
};
