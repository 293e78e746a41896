/*
 * Keeps an ordered list of attachments and, on each attachment, the matching record of its hosts
 * and its owner. AddAttachment and RemoveAttachment change both sides together, and the destructor
 * removes them all, so that none still names a host that is gone.
 */
#include "Platform/Framework/LAttachable.h"

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/TArrayIterator.h"

LAttachable* LAttachable::sDefaultAttachable = nullptr;

LAttachable::~LAttachable() {
    RemoveAllAttachments();
    if (sDefaultAttachable == this) sDefaultAttachable = nullptr;
}

void LAttachable::AddAttachment(LAttachment* attachment, LAttachment* before, Boolean owns) {
    if (attachment == nullptr) return;
    if (LAttachable* host = attachment->GetOwnerHost(); host != nullptr && host != this)
        host->RemoveAttachment(attachment);
    // An attachment already listed keeps its place, whatever before says, but can still become
    // owned.
    if (!mAttachments.ContainsItem(attachment)) {
        ArrayIndexT at = before ? mAttachments.FetchIndexOf(before) : index_Bad;
        mAttachments.InsertItemsAt(1, at == index_Bad ? ArrayIndexT(index_Last) : at, attachment);
        attachment->mHosts.push_back(this);
    }
    if (owns) attachment->SetOwnerHost(this);
}

void LAttachable::RemoveAttachment(LAttachment* attachment) {
    if (attachment == nullptr) return;
    mAttachments.Remove(attachment);
    std::erase(attachment->mHosts, this);
    // Ownership ends without a delete, so an attachment this host owned is now the caller's to
    // delete.
    if (attachment->GetOwnerHost() == this) attachment->SetOwnerHost(nullptr);
}

void LAttachable::RemoveAllAttachments() {
    LAttachment* attachment = nullptr;
    // Takes the last item each time; an empty list asks for index 0, which fails and ends the
    // loop.
    while (mAttachments.FetchItemAt(ArrayIndexT(mAttachments.GetCount()), attachment)) {
        // Noted first, because RemoveAttachment clears the owner.
        bool owned = attachment->GetOwnerHost() == this;
        RemoveAttachment(attachment);
        if (owned) delete attachment;
    }
}

Boolean LAttachable::ExecuteAttachments(MessageT message, void* ioParam) {
    Boolean executeHost = true;
    TArrayIterator<LAttachment*> iterator(mAttachments);
    LAttachment* attachment = nullptr;
    // A refusal only clears the answer; later attachments still see the message.
    while (iterator.Next(attachment))
        if (!attachment->Execute(message, ioParam)) executeHost = false;
    return executeHost;
}
