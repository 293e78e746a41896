#pragma once
// The canvas pane of a project window. So far only its command side: the pane is a commander
// with a command dispatcher, with which the project's command attachments register.

#include "Platform/Framework/LCommander.h"

class LAttachment;
class SCommandDispatcher;

class SQuilloryPane : public LCommander {
public:
    // Under the commander; builds the pane's dispatcher, which the pane owns as an attachment.
    explicit SQuilloryPane(LCommander* super);

    // Registers the command attachment for the command with the pane's dispatcher, which owns
    // it from then on.
    virtual void AddCommandAttachment(LAttachment* attachment, CommandT command);

    SCommandDispatcher* GetDispatcher() const { return mDispatcher; }

    // The canvas draws through an offscreen backing store: 0 or 1, a preference.
    static UInt8 GetUseBackingStore() { return sUseBackingStore; }
    static void SetUseBackingStore(UInt8 use) { sUseBackingStore = use; }

private:
    static UInt8 sUseBackingStore;

    SCommandDispatcher* mDispatcher;
};
