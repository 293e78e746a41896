#pragma once
// The command that shows the error log: each run reads the whole log file anew and opens a
// window "Error Report Log" with the text wrapped to the window's width in a vertically
// scrolling view. Failures are written to the log and the user sees nothing further.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"
#include "Platform/HIView/HIView.h"

enum : CommandT {
    cmd_ViewErrorLog = 5202,
};

class SViewErrorlogCommandAttachment : public SAppCommandAttachment {
public:
    SViewErrorlogCommandAttachment(CommandT command, LCommander* commander);

    // Always enabled.
    void FindCommandStatus(SCommandStatus& status) override;
    bool HandlesCommand(CommandT command) const override;
    void ExecuteCommand(SInt32 param) override;

    // Reads the log and opens the window; the window is not shown when a step fails.
    void CreateHIScrollView();
    // The class id of the text view, registered on the first call.
    static CFStringRef GetScrollTextBoxClass();
    // Makes the text view with the text inside a new scroll view with a vertical bar, at the
    // frame when one is given; outView is the scroll view. The status of the failing step, or
    // noErr.
    static OSStatus HICreateScrollTextBox(const HIRect* frame, CFStringRef text,
                                          HIViewRef* outView);

    // The bytes of the file at the path, read as the viewer reads them (a failure ends the
    // reading; what was read is kept).
    static std::string ReadLogBytes(const char* path);
};
