#pragma once
// The program's modal dialog: the framework's dialog handler with the program's event mask and
// resource file, a saved window position per dialog, the help button and the one-line text
// prompt. Its owner calls DoDialog in a loop; each step handles one event and answers the
// message it produced (msg_OK 900, msg_Cancel 901, cmd_Close 4 for the close box, the dialog's
// own messages, 0 for none).
//
// The help button is the pane 'help'; its user constant is the help number, whose anchor (the
// number's decimal text) it opens in the help book named by item 1 of 'STR#' 1300.

#include "GUI/Utility/SWindowPosition.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Framework/Application/StDialogHandler.h"

class LPane;

class SDialogHandler : public StDialogHandler {
public:
    static constexpr PaneIDT kHelpButtonID = FourCC("help");
    static constexpr MessageT msg_ShowHelp = FourCC("help");
    static constexpr ResIDT kHelpBookStringList = 1300;
    static constexpr UInt16 kAllEvents = 0xFFFF;

    // The dialog of the layout under the super commander; the window is not shown yet (unless
    // its layout shows it). A window without a pane id takes the layout id, under which its
    // position is saved. Throws what building the window throws.
    SDialogHandler(ResIDT layoutID, LCommander* super, UInt16 eventMask, SInt16 resFile);
    // Saves the window's position, then closes the window.
    ~SDialogHandler() override;

    void ListenToMessage(MessageT message, void* ioParam) override;
    Boolean ExecuteAttachments(MessageT message, void* ioParam) override;
    void UpdateMenus() override;

    virtual void OnShowHelp(void* ioParam);
    virtual void UpdateHelpButton();
    virtual void SetHelpSequence(SInt16 helpNumber);

    // Puts the window at its saved position; shows it when show is true.
    void RestorePosition(Boolean show);
    // Runs the dialog until it answers the OK message (true), or Cancel or the close box
    // (false); every other message is left to the dialog's own handling.
    Boolean RunUntil(MessageT okMessage);
    // Gives the window mouse-wheel scrolling: the wheel scrolls the view under the pointer. A
    // dialog without a window is logged.
    void InstallMouseWheelSupport();

    LPane* FindPaneByID(PaneIDT id) const;
    // The value of the pane (0 when there is no such pane); setting a missing pane does nothing.
    SInt32 GetPaneValueByID(PaneIDT id) const;
    void SetPaneValueByID(PaneIDT id, SInt32 value);
    void EnablePaneByID(PaneIDT id, Boolean enable);
    void ShowPaneByID(PaneIDT id, Boolean show);

    SInt16 GetCurResFile() const { return mResFile; }
    static void SetDefaultResFile(SInt16 resFile) { sDefaultResFile = resFile; }
    static SInt16 GetDefaultResFile() { return sDefaultResFile; }

    // Opens the help book at the anchor of the number, or of the name. A failure is logged.
    static void ShowHelp(SInt16 helpNumber);
    static void ShowHelpTopic(CFStringRef anchor);

    // Asks for one line of text in the dialog of the layout: the field editFieldID starts with
    // ioText, all of it selected. OK puts the field's text (at most 255 characters) into ioText
    // and answers true; Cancel, the close box or a layout without that edit field answer false
    // and leave ioText alone.
    static Boolean AskForOneString(LCommander* super, ResIDT layoutID, PaneIDT editFieldID,
                                   Str255 ioText);

protected:
    void EventSuspend(const EventRecord& event) override;

protected:
    // Each step waits for the dialog's events only and makes its resource file current.
    EventMask StepEventMask() const override { return EventMask(mEventMask); }
    void StepWaitEnded() override;

private:
    UInt16 mEventMask;
    SWindowPosition mWindowPosition;
    SInt16 mResFile;
    static SInt16 sDefaultResFile;
};
