#include "Platform/Framework/LAttachment.h"

#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LStream.h"

LAttachment::LAttachment(MessageT message, Boolean executeHost)
    : mMessage(message), mExecuteHost(executeHost) {}

LAttachment::LAttachment(LStream* stream) {
    Boolean hostOwns = false;
    *stream >> mMessage >> mExecuteHost >> hostOwns;
    if (LAttachable* host = LAttachable::GetDefaultAttachable())
        host->AddAttachment(this, nullptr, hostOwns);
}

LAttachment::~LAttachment() {
    if (mOwnerHost) mOwnerHost->RemoveAttachment(this);
}

Boolean LAttachment::Execute(MessageT message, void* ioParam) {
    if (message != mMessage && mMessage != msg_AnyMessage) return true;
    ExecuteSelf(message, ioParam);
    return mExecuteHost;
}

void LAttachment::ExecuteSelf(MessageT, void*) {}
