#pragma once
// An attachment: behaviour added to a host (an LAttachable) without subclassing it. The host
// shows each message it handles to its attachments first; an attachment made for that message,
// or for every message (msg_AnyMessage), runs ExecuteSelf, and its execute-host flag then says
// whether the host goes on with its own handling.

#include "Platform/Framework/FrameworkMessages.h"

#include <vector>

class LAttachable;
class LStream;

class LAttachment {
public:
    explicit LAttachment(MessageT message = msg_AnyMessage, Boolean executeHost = true);
    // From a layout: the message (32-bit), the execute-host flag and whether the host owns the
    // attachment (8-bit each). The attachment attaches itself to the default attachable, if
    // there is one.
    explicit LAttachment(LStream* stream);
    LAttachment(const LAttachment&) = delete;
    LAttachment& operator=(const LAttachment&) = delete;
    // Leaves every host it is attached to, owner or not, so no host keeps a deleted attachment.
    virtual ~LAttachment();

    virtual void SetMessage(MessageT message) { mMessage = message; }
    MessageT GetMessage() const { return mMessage; }
    virtual void SetExecuteHost(Boolean executeHost) { mExecuteHost = executeHost; }
    Boolean GetExecuteHost() const { return mExecuteHost; }
    virtual void SetOwnerHost(LAttachable* host) { mOwnerHost = host; }
    LAttachable* GetOwnerHost() const { return mOwnerHost; }

    // Runs ExecuteSelf when the message is the attachment's (or it takes any message) and
    // answers its execute-host flag then; for any other message the host goes on. ExecuteSelf
    // may delete the attachment.
    virtual Boolean Execute(MessageT message, void* ioParam);

protected:
    virtual void ExecuteSelf(MessageT message, void* ioParam);

    MessageT mMessage;
    Boolean mExecuteHost;
    LAttachable* mOwnerHost = nullptr;

private:
    friend class LAttachable;
    // The hosts whose lists hold the attachment, kept by LAttachable.
    std::vector<LAttachable*> mHosts;

    // The runs of Execute under way, innermost first, told when the attachment is deleted.
    struct ExecuteFrame {
        bool deleted;
        ExecuteFrame* outer;
        // The answer of the run outside this one, as it stood when this one began.
        Boolean outerExecuteHost;
    };
    ExecuteFrame* mExecuting = nullptr;
};
