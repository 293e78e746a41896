#pragma once
// The sender of status texts: help lines that status captions show.

#include "Platform/Framework/LBroadcaster.h"

// The message of a status text; its parameter is a length-byte string, or null for none.
constexpr MessageT msg_UpdateStatusText = 1000;

class SStatusBroadcaster : public LBroadcaster {
public:
    // Broadcasts the text (null: no text) to every listener.
    void SendStatusText(const unsigned char* text);
};
