#pragma once
// The application's attachment of the error-log menu: it sees every message and lets the host
// carry it out, except a command the framework made up for an item of menu 5202 (a menu item
// without a command number of its own), which it keeps from the host.

#include "Platform/Framework/LAttachment.h"

class SReportErrorMenuHandler : public LAttachment {
public:
    // The values do not change what the attachment does; the application passes the error-log
    // menu's id, 0, 0 and 64.
    SReportErrorMenuHandler(SInt16 menuID, SInt16 first, SInt32 second, SInt16 third);

    // The menu whose made-up commands are kept from the host.
    static constexpr SInt16 kSwallowedMenuID = 5202;

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
};
