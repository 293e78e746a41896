#pragma once
// The command that opens a fixed web address in the user's browser. It is enabled only while
// its session of the desktop's address service exists.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

#include <memory>

class CInternetConfig;

class SVisitURLCommandAttachment : public SAppCommandAttachment {
public:
    // Copies the address (a length-byte string) and starts the session under the program's
    // creator code, with the current resource file kept; a session that cannot start is
    // dropped.
    SVisitURLCommandAttachment(CommandT command, LCommander* commander,
                               const unsigned char* address);
    ~SVisitURLCommandAttachment() override;

    // Enabled exactly when the session exists.
    void FindCommandStatus(SCommandStatus& status) override;
    // Opens the address with the current resource file kept.
    void ExecuteCommand(SInt32 param) override;

    const unsigned char* GetAddress() const { return mAddress; }

private:
    unsigned char mAddress[256] = {};
    std::unique_ptr<CInternetConfig> mSession;
};
