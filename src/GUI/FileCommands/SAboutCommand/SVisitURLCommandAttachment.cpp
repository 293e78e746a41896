/*
 * Opens a fixed address through a session that the constructor tries to start and the object then
 * owns. Whether that start succeeded decides both the command's status and whether executing it
 * does anything.
 */
#include "GUI/FileCommands/SAboutCommand/SVisitURLCommandAttachment.h"

#include "GUI/Panes/InternetConfig/CInternetConfig.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"

#include <cstring>

SVisitURLCommandAttachment::SVisitURLCommandAttachment(CommandT command, LCommander* commander,
                                                       const unsigned char* address)
    : SAppCommandAttachment(command, commander) {
    // The length byte is at most 255, so at most 256 bytes are copied, which is the size of
    // mAddress.
    if (address != nullptr) std::memcpy(mAddress, address, std::size_t(address[0]) + 1);
    MCurResFile keep;
    try {
        mSession = std::make_unique<CInternetConfig>(MFileSpec::sDefaultCreator);
        if (mSession->Start() != noErr) mSession.reset();
    } catch (...) {
        mSession.reset();
    }
}

// Defined here because unique_ptr needs the complete CInternetConfig to delete it.
SVisitURLCommandAttachment::~SVisitURLCommandAttachment() = default;

void SVisitURLCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.enabled != nullptr) *status.enabled = mSession != nullptr;
}

void SVisitURLCommandAttachment::ExecuteCommand(SInt32 /*param*/) {
    if (mSession == nullptr) return;
    MCurResFile keep;
    mSession->DoURL(mAddress);
}
