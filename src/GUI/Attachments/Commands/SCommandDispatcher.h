#pragma once
// The canvas pane's map from command numbers to command attachments: a command or its status
// request goes to the one attachment registered for its number alone, and to none of the
// others. The dispatcher owns every attachment registered with it; a later registration of a
// number replaces the earlier one in the map, and both stay owned.

#include "GUI/Attachments/Commands/DeletionWatch.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LAttachment.h"

#include <map>

class LCommander;

class SCommandDispatcher : public LAttachment, public LAttachable {
public:
    // Attaches itself to the commander, after its other attachments, owned by it.
    explicit SCommandDispatcher(LCommander* commander);
    // Deletes the attachments registered with it.
    ~SCommandDispatcher() override;

    // Takes the attachment (owned from now on, after all others) and maps the command to it.
    // When that fails nothing is kept: the attachment is neither mapped nor owned.
    virtual void AddCommandAttachment(LAttachment* attachment, CommandT command);
    // The attachment mapped to the command, or null.
    virtual LAttachment* FindCommandAttachment(CommandT command) const;

    // An attachment that leaves the dispatcher (deleted, for one) leaves the map too.
    void RemoveAttachment(LAttachment* attachment) override;

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    std::map<CommandT, LAttachment*> mMap;
    DeletionWatch mWatch;
};
