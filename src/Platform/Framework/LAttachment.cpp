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
    for (ExecuteFrame* frame = mExecuting; frame != nullptr; frame = frame->outer)
        frame->deleted = true;
    while (!mHosts.empty())
        mHosts.back()->RemoveAttachment(this);
}

Boolean LAttachment::Execute(MessageT message, void* ioParam) {
    if (message != mMessage && mMessage != msg_AnyMessage) return true;
    ExecuteFrame frame{false, mExecuting, mExecuteHost};
    mExecuting = &frame;
    try {
        ExecuteSelf(message, ioParam);
    } catch (...) {
        // The frame goes with this call, also when a failure leaves it.
        if (!frame.deleted) {
            mExecuting = frame.outer;
            if (frame.outer != nullptr) mExecuteHost = frame.outerExecuteHost;
        }
        throw;
    }
    // An attachment that deleted itself has nothing more to say: the host goes on.
    if (frame.deleted) return true;
    mExecuting = frame.outer;
    const Boolean executeHost = mExecuteHost;
    // A run inside another (a status request made while a command executes) leaves the outer
    // run's answer as that run set it.
    if (frame.outer != nullptr) mExecuteHost = frame.outerExecuteHost;
    return executeHost;
}

void LAttachment::ExecuteSelf(MessageT, void*) {}
