#pragma once
// A host of attachments. ExecuteAttachments shows a message to every attachment in order and
// answers true only when all of them let the host go on. Attachments the host owns are
// deleted with it; others are only taken off its list.
//
// The default attachable is the host that attachments read from a layout attach to; the
// reanimator sets it as it builds a layout. LAttachable is a virtual base of commanders and
// panes, so an object that is both has one list.

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/TArray.h"

class LAttachment;

class LAttachable {
public:
    LAttachable() = default;
    LAttachable(const LAttachable&) = delete;
    LAttachable& operator=(const LAttachable&) = delete;
    virtual ~LAttachable();

    // Adds the attachment before another one (null: at the end); with owns the host deletes it.
    // An attachment owned by another host leaves that one first.
    virtual void AddAttachment(LAttachment* attachment, LAttachment* before = nullptr,
                               Boolean owns = true);
    virtual void RemoveAttachment(LAttachment* attachment);
    // Removes every attachment, deleting those the host owns.
    virtual void RemoveAllAttachments();
    // Runs every attachment (also those added or removed meanwhile are handled safely).
    virtual Boolean ExecuteAttachments(MessageT message, void* ioParam);

    const TArray<LAttachment*>& GetAttachmentsList() const { return mAttachments; }

    static LAttachable* GetDefaultAttachable() { return sDefaultAttachable; }
    static void SetDefaultAttachable(LAttachable* attachable) { sDefaultAttachable = attachable; }

private:
    TArray<LAttachment*> mAttachments;
    static LAttachable* sDefaultAttachable;
};
