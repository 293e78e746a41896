#pragma once
// Paste of a project window: enabled while the clipboard holds text, a picture or a site list;
// it sends its event to the program itself, whose handler does the work. Its status also sets
// the paste item of every open project window's toolbar.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

class SPasteCommandAttachment : public SCommandAttachment {
public:
    // On the document's canvas pane, which owns it.
    SPasteCommandAttachment(SQuilloryDoc* document, CommandT command);

    SQuilloryDoc* GetDocument() const { return mDocument; }

    // A clipboard that cannot be read counts as holding none of the flavours, so no failure
    // leaves the status (it is asked while a menu opens).
    void FindCommandStatus(SCommandStatus& status) override;
    // A failed send is thrown as the command's failure.
    void ExecuteCommand(SInt32 param) override;

    // Whether the clipboard holds data of the flavour, through the framework's scrap; when data
    // is given it is sized to the flavour and receives it. A clipboard that cannot be read, a
    // block that cannot grow or data that cannot be read are thrown.
    static bool HasScrap(ResType flavor, Handle data = nullptr);

private:
    SQuilloryDoc* mDocument;
};
