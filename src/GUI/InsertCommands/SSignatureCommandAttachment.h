#pragma once
// Insert Signature: enabled while the user's signature is not empty; it inserts the signature's
// characters as a new text site, one undoable step. The site holds the characters themselves,
// so later changes of the signature leave it as it is.

#include "GUI/Attachments/SCommandAttachment.h"

class SSignatureCommandAttachment : public SCommandAttachment {
public:
    SSignatureCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
