#pragma once
// The receiver of status texts: a status text (message 1000) becomes RecieveStatusText with
// the text, or with an empty text when none was sent; other messages are not its business.

#include "Platform/Framework/LListener.h"

class SStatusListener : public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override;
    // The name keeps the spelling every status display of the program implements.
    virtual void RecieveStatusText(const unsigned char* text) = 0;
};
