#pragma once
// Contextual menus. Attached to the event dispatcher, the attachment marks each event that is
// a contextual-menu click (a mouse-down with the Control modifier, which the event layer also
// gives a right-button click) for the length of its dispatch, so the pane's tools can ask
// InMenuEvent. DoClick puts up a contextual menu built from a menu resource and sends the
// command of the item chosen to the target.
//
// The desktop has no contextual-menu service of its own, so CheckEnvironment answers false and
// Select puts the menu up as a pop-up menu with a help item at its top ("Help" unless other
// help text is given) and, for a given menu, a divider under it.

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Menus/MenuRecord.h"

class LEventDispatcher;

class SContextualMenuAttachment : public LAttachment {
public:
    // What Select answers the user did.
    enum : UInt32 {
        kCMNothingSelected = 0,
        kCMMenuItemSelected = 1,
        kCMShowHelpSelected = 3,
    };
    // The help item Select is asked for: shown disabled, shown with the default text, or shown
    // with the help text given (the default text when that is empty).
    enum : UInt32 {
        kCMHelpItemNoHelp = 0,
        kCMHelpItemDefaultHelp = 1,
        kCMHelpItemOtherHelp = 2,
    };
    static constexpr MenuID kFirstContextualMenuID = 128;

    // Checks the environment, then attaches itself to the dispatcher, which owns it.
    explicit SContextualMenuAttachment(LEventDispatcher* dispatcher);
    // From a layout: the attachment's data only.
    explicit SContextualMenuAttachment(LStream* stream);

    // Whether the desktop's contextual-menu service can be used (stored and answered).
    static Boolean CheckEnvironment();
    static Boolean IsCMMInstalled() { return sCMMInstalled; }
    // Whether the event being dispatched is a contextual-menu click.
    static Boolean InMenuEvent() { return sInContextMenuEvent; }
    // Whether the contextual-menu cursor is due: a Control key down now, or in the event's
    // modifiers.
    static Boolean CheckDisplayCursor();
    static Boolean CheckDisplayCursor(const EventRecord& event);

    // Puts the menu up below the click point (global coordinates). outKind answers what was
    // chosen; for an item, its menu's id and its number in that menu. Without a menu an empty
    // one is made for the time of the call. The result is noErr, userCanceledErr when nothing
    // was chosen and memFullErr when no menu could be made.
    static OSStatus Select(UInt32& outKind, MenuID& outMenuID, MenuItemIndex& outItem, Point where,
                           MenuRef menu, ConstStr255Param helpText, UInt32 helpType,
                           const AEDesc* selection);
    // The contextual menu of the menu resource at the click point (global coordinates): the
    // items show their commands' status; the chosen item's command goes to the target. A help
    // topic other than 0 makes the help item work: choosing it opens that topic. Throws
    // LException(resNotFound) when there is no such menu.
    static void DoClick(Point where, ResIDT menuID, SInt16 helpTopic);

    // Set for the dispatch of a contextual-menu click (also by the window's own events).
    static Boolean sInContextMenuEvent;
    static Boolean sCMMInstalled;
    static const unsigned char sDefaultHelpText[];

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
};
