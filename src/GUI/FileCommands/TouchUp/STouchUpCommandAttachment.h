#pragma once
// Launch Photo Editor of a project window: it sends the program's own touch-up event for the
// selected graphic or symbol site, whose picture the default graphics collection can touch
// up, with the editor's signature; the event's handler does the work, so scripts can record
// it. It listens to the graphic registry: when a picture file changed on disk, the sites of
// the current panel that use it are redrawn from the file. On the document's canvas pane,
// which owns it.

#include "GUI/Attachments/SCommandAttachment.h"

#include "Platform/Framework/LListener.h"

class SQuilloryDoc;

class STouchUpCommandAttachment : public SCommandAttachment, public LListener {
public:
    // signature: the editor's ('8BIM' from the document); the editor is looked for once, here.
    STouchUpCommandAttachment(SQuilloryDoc* doc, long command, unsigned long signature);

    OSType GetSignature() const { return mSignature; }
    bool WasEditorFound() const { return mEditorFound; }

    // Disabled without an editor or a selected site; otherwise enabled exactly for a graphic
    // or symbol site that the default collection can touch up.
    void FindCommandStatus(SCommandStatus& status) override;
    // Sends the event for the selected site, without waiting for a reply, once the editor is
    // launched or found for its picture; nothing without a selected site, its scripting object
    // or an editor.
    void ExecuteCommand(SInt32 param) override;
    // msg_GraphicFileModified with the file: every graphic or symbol site of the current panel
    // that uses the file loses what the collection cached of its picture and is redrawn.
    void ListenToMessage(MessageT message, void* ioParam) override;

private:
    SQuilloryDoc* mDoc;
    OSType mSignature;
    bool mEditorFound;
};
