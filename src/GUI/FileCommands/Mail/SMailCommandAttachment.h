#pragma once
// The mail commands of a project document: Send as JPEG (1171) writes a picture of the current
// face with the choices of the JPEG size dialog, Send as Attachment (1172) a copy of the
// project, each into the temporary items folder, and hands the file to the mailer; the Send
// menu item (1170) only has a status. Enabled when the project type can be published and the
// mailer is available. A failure of the picture or of the copy ends the command before
// anything is sent; the temporary files stay for the mail program to read. Added to the
// document, which owns it.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"
#include "Toolbox/Includes/HORef.h"

class MFileSpec;
class SQuilloryDoc;

class SMailCommandAttachment : public SMenuCommandAttachment {
public:
    static constexpr CommandT cmd_MailMenuCmd = 1170;
    static constexpr CommandT cmd_MailJPEG = 1171;
    static constexpr CommandT cmd_MailAttachment = 1172;

    SMailCommandAttachment(SQuilloryDoc* doc, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;

    // A new file in the temporary items folder (made when missing): the document's name, the
    // tick count and the extension (a dot put before one that has none), the document's name
    // cut so that the whole fits a file specification's 63 characters.
    virtual void MakeTempFileName(HORef<MFileSpec>& file, const char* extension);

private:
    void SendJPEG();
    void SendAttachment();

    SQuilloryDoc* mDoc;
};
