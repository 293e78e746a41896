/*
 * Turns what the user does in the inspector's controls into commands and undoable edits for the
 * active pane. Clicks and popup choices arrive as Carbon event callbacks; typing takes a longer
 * path, in which a key filter posts a user event and WinEventHandler reads the field once the
 * queue delivers it. Sizes and widths go through the shared g_nPointSize and g_nFontWidthPercent,
 * which must be set before the matching ...InSite function writes them to the current site, sends
 * the command and secures undo. Without gPane no site is changed.
 */
#include "GUI/Panes/TextInspector/TextInspectorControls.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/SmallCommands/SEditFontAction.h"
#include "GUI/FontCommands/Commands/SFontActions.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Panes/TextInspector/InspectorControlIDs.h"
#include "GUI/Panes/TextInspector/InspectorFailures.h"
#include "GUI/Panes/TextInspector/InspectorUnits.h"
#include "GUI/Panes/TextInspector/STextInspector.h"
#include "GUI/Panes/TextInspector/TextInspectorState.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/HIView/EventQueues.h"
#include "Platform/Menus/Menus.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr const char* kSource = "GUI/Panes/TextInspector/TextInspectorControls";
// Given to SetDoLevel right after a handler writes a size or width straight into a site.
constexpr UInt16 kRedraw = 0xFFFF;
// Limits typed sizes only; the arrows stop at kLargestArrowPointSize instead.
constexpr UInt16 kLargestTypedPointSize = 200;
// Shared by the typed width and the arrows, so both keep the percentage within 1 to 300.
constexpr UInt16 kLargestWidthPercent = 300;

struct ButtonCommand {
    UInt32 commandID;
    CommandT command;
};
// Pairs the four-character command IDs that arrive in HICommand events with the application's
// commands. A button whose ID is not listed here has no command of its own, so a new button needs
// a row.
constexpr ButtonCommand kButtonCommands[] = {
    {'clos', cmd_ToggleInspector}, {'cstm', cmd_CustomizeEffect},
    {'ffac', cmd_FrontFace},       {'ibfc', cmd_InsideBackFace},
    {'iffc', cmd_InsideFrontFace}, {'bfac', cmd_BackFace},
    {'none', cmd_Plain},           {'bold', cmd_Bold},
    {'ital', cmd_Italic},          {'tilt', cmd_Tilted},
    {'wide', cmd_Wacky},           {'stag', cmd_Staggered},
    {'left', cmd_LeftAligned},     {'cntr', cmd_HorCentered},
    {'rght', cmd_RightAligned},    {'full', cmd_HorWordJust},
};

CommandT CommandOfButton(UInt32 commandID) {
    for (const ButtonCommand& button : kButtonCommands)
        if (button.commandID == commandID) return button.command;
    // 0 stands for an ID that is not in the table. WinEventHandler still hands it to
    // SendInspectorCommand when there is a pane, and the result decides whether the event counts
    // as handled.
    return 0;
}

bool IsAlignment(CommandT command) {
    return command == cmd_LeftAligned || command == cmd_HorCentered ||
           command == cmd_RightAligned || command == cmd_HorWordJust;
}

ControlRef Found(const ControlID& id) {
    ControlRef control = InspectorControl(id);
    Require(control != nullptr);
    return control;
}

MenuRef PopupMenu(ControlRef popup) {
    MenuRef menu = nullptr;
    RequireNoErr(GetControlData(popup, kControlEntireControl, kControlPopupButtonMenuRefTag,
                                sizeof menu, &menu, nullptr));
    Require(menu != nullptr);
    return menu;
}

// The popups' menus, as they stand now.
void ReadPopupMenus() {
    const std::pair<ControlID, MenuRef*> popups[] = {{kComboBoxID, &gFontPopupMenu},
                                                     {kColorSetsPopupID, &gColorSetPopupMenu},
                                                     {kColorLayersPopupID, &gLayersPopupMenu}};
    for (const auto& [id, menu] : popups) {
        ControlRef popup = InspectorControl(id);
        MenuRef read = nullptr;
        if (popup != nullptr &&
            GetControlData(popup, kControlEntireControl, kControlPopupButtonMenuRefTag, sizeof read,
                           &read, nullptr) == noErr)
            *menu = read;
    }
}

// An event without a command record ends the caller's Guarded operation, so the zeroed struct is
// not returned in its place.
HICommand CommandOf(EventRef event) {
    HICommand command{};
    RequireNoErr(GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr,
                                   sizeof command, nullptr, &command));
    return command;
}

// The standard handling runs first; only its own failures count.
void CallNext(EventHandlerCallRef next, EventRef event) {
    const OSStatus status = CallNextEventHandler(next, event);
    // eventNotHandledErr only says that no further handler took the event, so the caller goes on
    // after it.
    Require(status == noErr || status == eventNotHandledErr, status);
}

ControlRef ControlOf(EventRef event) {
    ControlRef control = nullptr;
    RequireNoErr(GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr,
                                   sizeof control, nullptr, &control));
    return control;
}

ControlPartCode PartOf(EventRef event) {
    ControlPartCode part = kControlNoPart;
    RequireNoErr(GetEventParameter(event, kEventParamControlPart, typeControlPartCode, nullptr,
                                   sizeof part, nullptr, &part));
    return part;
}

void UpdateTheMenus() {
    if (LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher())
        dispatcher->UpdateMenus();
}

// A check box sends its command after the standard click; its value is not read.
OSStatus CheckBoxClicked(EventHandlerCallRef next, EventRef event, const ControlID& id,
                         CommandT command) {
    return Guarded(kSource, [&] {
        CallNext(next, event);
        // Called for its check alone: an event that names no control ends the operation before a
        // command is sent.
        ControlOf(event);
        if (GetEventKind(event) != kEventControlClick || gPane == nullptr) return noErr;
        // The box is looked up only to make sure it exists; neither its state nor the control is
        // used afterwards.
        Found(id);
        SendInspectorCommand(command);
        return noErr;
    });
}

ControlKeyFilterResult FilterKey(ControlRef control, const SInt16* charCode, UInt32 kind) {
    if (charCode == nullptr) return kControlKeyFilterBlockKey;
    const UInt16 code = UInt16(*charCode);
    if (!InputCharValid(&code)) return kControlKeyFilterBlockKey;
    // The filter runs before the character is in the field. Posting an event instead of reading
    // the field now lets the new digit arrive first: typing 4 after 2 is read as 24, not 2.
    PostTextChanged(control, kind);
    return kControlKeyFilterPassKey;
}

// The field's number, or a quiet stop for an empty field.
UInt16 FieldNumber(const ControlID& id) {
    CFStringRef text = nullptr;
    RequireNoErr(CopyStaticTextCFString(Found(id), &text));
    // Empty text would convert to 0 just like text without a number, so it is told apart here. A
    // quiet stop keeps the site untouched while the user clears the field to type a new number.
    const bool empty = CFStringGetLength(text) == 0;
    const UInt16 value = UInt16(CFStringGetIntValue(text));
    // The copied string belongs to this function and must be released before the throw, or an
    // empty field would leak it.
    CFRelease(text);
    if (empty) throw false;
    return value;
}

// The font command carries the current site's new value to the selection, as the menus do,
// and records it; but its undoable action found the site at that value already. So the site
// goes back to the value it had and an action of its own gives it the new one undoably.
template <class Action>
void KeepUndoable(SSite& site, UInt16 (SSite::*get)() const, void (SSite::*set)(UInt16),
                  UInt16 before, UInt16 after, CommandT command) {
    // Nothing is left to do if the value did not change, or if the site does not hold the new
    // value after the command. gPane is read again because a command has run since the caller
    // tested it.
    if (gPane == nullptr || before == after || (site.*get)() != after) return;
    (site.*set)(before);
    // Example with before 10 and after 20: the site is set back to 10 so that the action finds 10
    // as the old value, and the action then brings it to 20. If the edit fails, the action is
    // deleted with its pointer and 20 is written directly, so the site ends at the user's value
    // either way.
    auto action = std::make_unique<Action>(SInt16(command), gPane, after);
    if (action->EditSitesAndUpdate())
        gPane->PostAction(action.release());
    else
        (site.*set)(after);
}

} // namespace

OSStatus WinEventHandler(EventHandlerCallRef, EventRef event, void*) {
    return Guarded(kSource, [&]() -> OSStatus {
        const UInt32 eventClass = GetEventClass(event);
        const UInt32 kind = GetEventKind(event);
        // These are the events PostTextChanged queued for this window. By now the field holds the
        // typed text, so it can be read. The event ends here whatever its kind.
        if (eventClass == kEventClassUser) {
            if (kind == kEventUserPointSizeChanged) FontPointSizeChange();
            if (kind == kEventUserFontWidthChanged) FontWidthChange();
            return noErr;
        }
        // Returning noErr keeps the event from the standard window handler, which would dispose of
        // the window; the toggle command is what acts on it instead.
        if (eventClass == kEventClassWindow && kind == kEventWindowClose)
            return SendInspectorCommand(cmd_ToggleInspector) ? OSStatus(noErr)
                                                             : OSStatus(eventNotHandledErr);
        if (eventClass != kEventClassCommand) return eventNotHandledErr;
        const HICommand command = CommandOf(event);
        if ((command.attributes & kHICommandFromMenu) != 0 && command.menu.menuRef != nullptr) {
            // The popup that was used is recognised by comparing menu references, so the globals
            // are refreshed first; a stale reference would match none of the branches below.
            ReadPopupMenus();
            MenuItemIndex item = command.menu.menuItemIndex;
            if (command.menu.menuRef == gColorSetPopupMenu) {
                // The handler expects a pointer to the item index in its user data. A local is
                // enough, since the call returns before the variable goes away.
                ColorSetsHandler(nullptr, event, &item);
                // Reported as not handled, whatever the handler did, so that the popup's standard
                // processing goes on.
                return eventNotHandledErr;
            }
            if (command.menu.menuRef == gLayersPopupMenu) {
                ColorLayersHandler(nullptr, event, &item);
                return eventNotHandledErr;
            }
            if (command.menu.menuRef == gFontPopupMenu) {
                // No index is passed: this handler takes the item from the command event itself,
                // and its result is not used.
                FontListHandler(nullptr, event, nullptr);
                return eventNotHandledErr;
            }
        }
        if (kind != kEventCommandProcess) return eventNotHandledErr;
        const CommandT sent = CommandOfButton(command.commandID);
        // What acts on the selection needs a pane; the close command does not.
        if (gPane == nullptr && sent != cmd_ToggleInspector) return eventNotHandledErr;
        // The four buttons act as one radio group: all are switched off, then the chosen one on.
        // For 'cntr' that leaves only kCenterAlignButtonID at 1. A button that cannot be set ends
        // the operation before the command is sent.
        if (IsAlignment(sent)) {
            for (const ControlID& id : {kLeftAlignButtonID, kRightAlignButtonID,
                                        kCenterAlignButtonID, kFullAlignButtonID})
                Require(HighlightControl(id, false));
            const ControlID chosen = sent == cmd_LeftAligned    ? kLeftAlignButtonID
                                     : sent == cmd_HorCentered  ? kCenterAlignButtonID
                                     : sent == cmd_RightAligned ? kRightAlignButtonID
                                                                : kFullAlignButtonID;
            Require(HighlightControl(chosen, true));
        }
        return SendInspectorCommand(sent) ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
    });
}

OSStatus FontListHandler(EventHandlerCallRef, EventRef event, void*) {
    return Guarded(kSource, [&] {
        if (gPane == nullptr) return OSStatus(eventNotHandledErr);
        ControlRef popup = Found(kComboBoxID);
        SInt32 item = GetControl32BitValue(popup);
        gFontPopupMenu = PopupMenu(popup);
        // A command event names the chosen item itself, so its index replaces the popup's value,
        // which is used only when there is no such event.
        if (event != nullptr && GetEventClass(event) == kEventClassCommand)
            item = CommandOf(event).menu.menuItemIndex;
        CFStringRef text = nullptr;
        RequireNoErr(CopyMenuItemTextAsCFString(gFontPopupMenu, MenuItemIndex(item), &text));
        // Holds the copied text so that it is released on each way out, including the Require
        // failures below.
        const std::unique_ptr<const OpaqueCFString, void (*)(CFStringRef)> held(
            text, [](CFStringRef string) { CFRelease(string); });
        char name[256] = {};
        // The buffer takes 255 characters and the terminator, which is also the most a Str255 can
        // carry. A longer name, or one that MacRoman cannot express, fails here, so the length
        // byte below cannot overflow.
        Require(CFStringGetCString(text, name, sizeof name, kCFStringEncodingMacRoman));
        Str255 pascal{};
        pascal[0] = UInt8(std::strlen(name));
        std::memcpy(pascal + 1, name, pascal[0]);
        SFontRegistry* registry = SFontRegistry::Registry();
        // The font is looked up by the item's name, not its position, so the menu and the
        // registry's table need not be in the same order.
        const HORef<SPolyFont> font =
            registry != nullptr ? registry->FontRefFromName(pascal) : nullptr;
        Require(font != nullptr);
        SetFont(font);
        // The popup is set only after the font was found, so a failed lookup leaves its value as
        // it was.
        SetControl32BitValue(popup, item);
        EnableMenuItem(gFontPopupMenu, MenuItemIndex(item));
        return OSStatus(noErr);
    });
}

// The userData argument points to the chosen MenuItemIndex; null means there is nothing to do. The
// outcome of Guarded is dropped and the event is reported as not handled in every case, so
// standard handling follows even after a failure.
OSStatus ColorSetsHandler(EventHandlerCallRef, EventRef, void* userData) {
    Guarded(kSource, [&] {
        if (gPane == nullptr || userData == nullptr) return noErr;
        const SInt32 item = *static_cast<const MenuItemIndex*>(userData);
        ControlRef popup = Found(kColorSetsPopupID);
        LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
        LMenu* colorSets = bar != nullptr ? bar->FetchMenu(menu_Colorsets) : nullptr;
        // The user has made a choice here, so a menu bar without the Colorsets menu is a failure,
        // unlike the quiet stop in UpdateColorSetsMenu.
        Require(colorSets != nullptr);
        SendInspectorCommand(colorSets->CommandFromIndex(SInt16(item)));
        gColorSetPopupMenu = PopupMenu(popup);
        SetControl32BitValue(popup, item);
        // Refreshes the menus at once, so that marks depending on the command's status follow the
        // choice.
        UpdateTheMenus();
        return noErr;
    });
    return eventNotHandledErr;
}

OSStatus ColorLayersHandler(EventHandlerCallRef, EventRef, void* userData) {
    Guarded(kSource, [&] {
        if (gPane == nullptr || userData == nullptr) return noErr;
        const SInt32 item = *static_cast<const MenuItemIndex*>(userData);
        ControlRef popup = Found(kColorLayersPopupID);
        // Read before the command goes out, so a popup without a menu stops the operation while
        // the target is still unchanged.
        gLayersPopupMenu = PopupMenu(popup);
        // Uses the same numbering as UpdateLayersMenu: choosing item 3 sends cmd_SelectLayer + 3.
        SendInspectorCommand(cmd_SelectLayer + item);
        SetControl32BitValue(popup, item);
        UpdateTheMenus();
        return noErr;
    });
    return eventNotHandledErr;
}

OSStatus PointSizeArrowsHandler(EventHandlerCallRef next, EventRef event, void*) {
    Guarded(kSource, [&] {
        // The standard handler does the tracking and only then stores the part that was hit in the
        // event, so PartOf has to come after this call.
        CallNext(next, event);
        if (GetEventClass(event) != kEventClassControl || GetEventKind(event) != kEventControlTrack)
            return noErr;
        const ControlPartCode part = PartOf(event);
        if (gPane == nullptr) return noErr;
        if (part == kControlDownButtonPart && g_nPointSize > 1) --g_nPointSize;
        // Above this the site's twentieths no longer fit in 16 bits.
        if (part == kControlUpButtonPart && g_nPointSize < kLargestArrowPointSize) ++g_nPointSize;
        // Runs even if the size stood at its limit or no arrow was hit; the unchanged value then
        // makes KeepUndoable return without posting an action.
        SetFontPointSizeInSite();
        return noErr;
    });
    return eventNotHandledErr;
}

OSStatus FontWidthArrowsHandler(EventHandlerCallRef next, EventRef event, void*) {
    Guarded(kSource, [&] {
        CallNext(next, event);
        if (GetEventClass(event) != kEventClassControl || GetEventKind(event) != kEventControlTrack)
            return noErr;
        const ControlPartCode part = PartOf(event);
        if (gPane == nullptr) return noErr;
        if (part == kControlDownButtonPart) {
            // At either end the width stops quietly and no command is sent, unlike the size
            // arrows. From 2 the down arrow gives 1, and a further click does nothing; upwards,
            // 299 gives 300 and that is the last step.
            if (g_nFontWidthPercent < 2) throw false;
            --g_nFontWidthPercent;
        }
        if (part == kControlUpButtonPart) {
            if (g_nFontWidthPercent > kLargestWidthPercent - 1) throw false;
            ++g_nFontWidthPercent;
        }
        SetFontWidthInSite();
        return noErr;
    });
    return eventNotHandledErr;
}

OSStatus PointsizeRadioHandler(EventHandlerCallRef next, EventRef event, void*) {
    return Guarded(kSource, [&] {
        CallNext(next, event);
        ControlOf(event);
        if (GetEventKind(event) != kEventControlClick || gPane == nullptr) return OSStatus(noErr);
        ControlRef field = Found(kPointSizeEditID);
        ControlRef arrows = Found(kPointSizeArrowsID);
        ControlRef radio = Found(kPointSizeRadioID);
        // Read after the standard click, so it is the button's new state: 1 turns the separate
        // point size on, other values turn it off.
        const SInt32 value = GetControl32BitValue(radio);
        const HORef<SSite> site = STextInspector::CurrentSite();
        const bool text = site != nullptr && site->SiteType() == kTextSite;
        // Must be taken before the branches write to the site, since it is the value that undo
        // returns to.
        const UInt16 before = text ? site->MiscPointSize() : 0;
        if (value == 1) {
            EnableControl(field);
            EnableControl(arrows);
            if (text) {
                // Turning the size on reuses the last size held in g_nPointSize, and the field is
                // filled with the same number, so site and field agree.
                site->SetMiscPointSize(ConvertGetFontSize(g_nPointSize));
                site->SetDoLevel(kRedraw);
            }
            SetEditControlValue(field, g_nPointSize);
        } else {
            if (text) {
                // 0 is stored when the separate size is switched off, and the field and arrows are
                // disabled along with it.
                site->SetMiscPointSize(0);
                site->SetDoLevel(kRedraw);
            }
            DisableControl(field);
            DisableControl(arrows);
        }
        SendInspectorCommand(cmd_FontOther);
        // The site's present value serves as the new one, which covers both branches: the
        // converted size when switched on, 0 when switched off.
        if (text)
            KeepUndoable<SEditPointSizeAction>(*site, &SSite::MiscPointSize,
                                               &SSite::SetMiscPointSize, before,
                                               site->MiscPointSize(), cmd_FontOther);
        return OSStatus(noErr);
    });
}

OSStatus WordWrapCheckBoxHandler(EventHandlerCallRef next, EventRef event, void*) {
    return CheckBoxClicked(next, event, kWrapCheckBoxID, cmd_WordWrap);
}

OSStatus VertCheckBoxHandler(EventHandlerCallRef next, EventRef event, void*) {
    return CheckBoxClicked(next, event, kVertCheckBoxID, cmd_Vertical);
}

OSStatus HalfSpaceCheckBoxHandler(EventHandlerCallRef next, EventRef event, void*) {
    return CheckBoxClicked(next, event, kHalfSpaceCheckBoxID, cmd_SpacedLetters);
}

OSStatus LineSpaceCheckBoxHandler(EventHandlerCallRef next, EventRef event, void*) {
    return CheckBoxClicked(next, event, kLineSpaceCheckBoxID, cmd_SpacedWords);
}

ControlKeyFilterResult PointSizeControlKeyFilterProc(ControlRef control, SInt16*, SInt16* charCode,
                                                     EventModifiers*) {
    return FilterKey(control, charCode, kEventUserPointSizeChanged);
}

ControlKeyFilterResult FontWidthControlKeyFilterProc(ControlRef control, SInt16*, SInt16* charCode,
                                                     EventModifiers*) {
    return FilterKey(control, charCode, kEventUserFontWidthChanged);
}

// Covers edits that do not pass through the key filter as keystrokes, such as a paste, by queueing
// the same event a typed digit does.
void PointSizeControlEditTextValidationProcPtr(ControlRef control) {
    PostTextChanged(control, kEventUserPointSizeChanged);
}

void PostTextChanged(ControlRef control, UInt32 kind) {
    // Declared outside the guarded block so that the release at the end is reached on failure as
    // well as success. The queue keeps its own reference to a posted event, so this one can be
    // given up.
    EventRef event = nullptr;
    Guarded(kSource, [&] {
        Require(control != nullptr && gMainWindowRef != nullptr);
        RequireNoErr(CreateEvent(nullptr, kEventClassUser, kind, GetCurrentEventTime(),
                                 kEventAttributeNone, &event));
        RequireNoErr(SetEventParameter(event, kEventParamDirectObject, typeControlRef,
                                       sizeof control, &control));
        EventTargetRef target = GetWindowEventTarget(gMainWindowRef);
        Require(target != nullptr);
        // Names the inspector window as the receiver. Without it the queued event would go by the
        // dispatcher's usual routing and might not reach WinEventHandler.
        RequireNoErr(SetEventParameter(event, kEventParamPostTarget, typeEventTargetRef,
                                       sizeof target, &target));
        RequireNoErr(PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard));
        return noErr;
    });
    if (event != nullptr) ReleaseEvent(event);
}

void FontPointSizeChange() {
    Guarded(kSource, [&] {
        const UInt16 value = FieldNumber(kPointSizeEditID);
        // A number outside 1 to 200 is ignored: with 12 in force, typing 250 leaves g_nPointSize
        // at 12, and that size is applied again.
        if (value >= 1 && value <= kLargestTypedPointSize) g_nPointSize = value;
        SetFontPointSizeInSite();
        return noErr;
    });
}

void FontWidthChange() {
    Guarded(kSource, [&] {
        const UInt16 value = FieldNumber(kFontWidthEditID);
        // Text without a number reads as 0 and fails this test, so the last valid percentage stays
        // in force.
        if (value >= 1 && value <= kLargestWidthPercent) g_nFontWidthPercent = value;
        SetFontWidthInSite();
        return noErr;
    });
}

// The order matters: the old value is saved, the site gets the new one, and only then is the
// command sent, because the command takes its value from the current site. KeepUndoable comes
// last, as it checks what the command left behind. Without a text site the command is still sent,
// but there is no site to write or to make undoable.
void SetFontPointSizeInSite() {
    if (gPane == nullptr) return;
    const HORef<SSite> site = STextInspector::CurrentSite();
    const bool text = site != nullptr && site->SiteType() == kTextSite;
    const UInt16 before = text ? site->MiscPointSize() : 0;
    const UInt16 size = ConvertGetFontSize(g_nPointSize);
    if (text) {
        site->SetMiscPointSize(size);
        site->SetDoLevel(kRedraw);
    }
    SendInspectorCommand(cmd_FontOther);
    if (text)
        KeepUndoable<SEditPointSizeAction>(*site, &SSite::MiscPointSize, &SSite::SetMiscPointSize,
                                           before, size, cmd_FontOther);
}

void SetFontWidthInSite() {
    if (gPane == nullptr) return;
    const HORef<SSite> site = STextInspector::CurrentSite();
    const bool text = site != nullptr && site->SiteType() == kTextSite;
    const UInt16 before = text ? site->MiscCharWidth() : 0;
    // The site stores a converted width, not the percentage, so the values saved and compared for
    // undo are both in the site's unit.
    const UInt16 width = FontPercentToWidth(g_nFontWidthPercent);
    if (text) {
        site->SetMiscCharWidth(width);
        site->SetDoLevel(kRedraw);
    }
    SendInspectorCommand(cmd_FontWidth);
    if (text)
        KeepUndoable<SEditFontWidthAction>(*site, &SSite::MiscCharWidth, &SSite::SetMiscCharWidth,
                                           before, width, cmd_FontWidth);
}

void SetFont(const HORef<SPolyFont>& font) {
    if (font == nullptr || gPane == nullptr) return;
    // The font needs no menu command and no KeepUndoable: the action finds the sites with their
    // old font still in place. It is handed to the pane only if the edit succeeded; otherwise the
    // pointer deletes it.
    auto action = std::make_unique<SEditFontAction>(SInt16(kSetFontTextsID), gPane, font);
    if (action->EditSitesAndUpdate()) gPane->PostAction(action.release());
    // Done whether or not the edit succeeded, so the model's current font follows the choice even
    // when no site was changed.
    if (const HORef<SQuilloryModel> model = gPane->Model(); model != nullptr)
        model->SetCurrentFont(font->fPolyFont.fontName);
}

// The value 1 shows the button as pressed and 0 as released. An absent control gives false, which
// WinEventHandler turns into a failure of its own.
bool HighlightControl(const ControlID& id, bool on) {
    return Guarded(kSource, [&] {
               SetControl32BitValue(Found(id), on ? 1 : 0);
               return noErr;
           }) == noErr;
}

OSStatus SetEditTextCFString(ControlRef control, CFStringRef text, bool draw) {
    if (control == nullptr) return paramErr;
    // The tag takes the string reference itself as its data, hence the address and size of the
    // pointer, not of the characters.
    const OSStatus status = SetControlData(control, kControlEntireControl,
                                           kControlEditTextCFStringTag, sizeof text, &text);
    if (status == noErr && draw) Draw1Control(control);
    return status;
}

// On success the caller owns the string and must release it, as FieldNumber does.
OSStatus CopyStaticTextCFString(ControlRef control, CFStringRef* text) {
    if (control == nullptr || text == nullptr) return paramErr;
    return GetControlData(control, kControlEntireControl, kControlStaticTextCFStringTag,
                          sizeof *text, text, nullptr);
}

OSStatus SetEditControlValue(ControlRef control, UInt16 value) {
    if (control == nullptr) return paramErr;
    // The largest UInt16, 65535, needs five digits and a terminator, so eight bytes are enough.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", int(value));
    CFStringRef text = CFStringCreateWithCString(nullptr, digits, kCFStringEncodingMacRoman);
    const OSStatus status = SetEditTextCFString(control, text, true);
    // The string was created here, so it is released here once the control has been given the
    // text, whether or not that worked.
    CFRelease(text);
    return status;
}
