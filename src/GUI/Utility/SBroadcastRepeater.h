#pragma once
// Passes on every message it hears, with its parameter, to its own listeners: an owner that
// listens to its parts repeats their messages to whoever listens to it.

#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LListener.h"

class SBroadcastRepeater : public LBroadcaster, public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override;
};
