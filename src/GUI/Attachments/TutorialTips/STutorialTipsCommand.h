#pragma once
// The Help menu's Tutorial and Tips commands: each opens the program's help book at a page of
// its own, found by anchor ("tutorial", "tips"). The book is the one the main bundle's
// information dictionary names ("CFBundleHelpBookName"). A book or page that cannot be opened
// shows nothing to the user: the error log says why, and the commands stay enabled.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"
#include "Platform/CoreFoundation/CFString.h"

// The status of a help page that could not be opened.
constexpr OSStatus kHelpAnchorFailed = -43;

// Opens the help book at the anchor: 0, or kHelpAnchorFailed (logged with the number of the
// failed step: 1 no main bundle, 2 no book name, 3 the help viewer refused).
OSStatus GoToHelpAnchor(CFStringRef anchor);

class STutorialCommandAttachment : public SAppCommandAttachment {
public:
    using SAppCommandAttachment::SAppCommandAttachment;
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class STipsCommandAttachment : public SAppCommandAttachment {
public:
    using SAppCommandAttachment::SAppCommandAttachment;
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
