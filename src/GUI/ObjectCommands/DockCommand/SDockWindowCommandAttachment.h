#pragma once
// The application's command that docks a floating palette at its dock type or floats it again.
// Its menu item says which it does: item 3 (floating) or item 4 (docked) of the string list of
// the command's number. Where palettes can dock, every event puts a palette that was docked at
// the last status request back at its dock point, whatever moved it meanwhile.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"
#include "GUI/Utility/SDockable.h"

#include "Platform/Core/MacEvents.h"

class SDialogMenu;

class SDockWindowCommandAttachment : public SAppCommandAttachment {
public:
    static constexpr SInt16 kFloatingTextIndex = 3;
    static constexpr SInt16 kDockedTextIndex = 4;

    // Attaches itself to the commander, which owns it; the palette may be null.
    SDockWindowCommandAttachment(CommandT command, LCommander* commander, SDialogMenu* palette);

    // Nothing without a palette; else remembers its dock state, enabled while it is visible,
    // unmarked, the text of its state.
    void FindCommandStatus(SCommandStatus& status) override;
    // Floats a docked palette and docks a floating one; the menus follow.
    void ExecuteCommand(SInt32 param) override;
    // Puts the remembered dock state back, where palettes can dock.
    virtual void OnEvent(const EventRecord& event);

    SDockable::DockType GetRememberedState() const { return mRememberedState; }
    Boolean SupportsDocking() const { return mDockingSupported; }

protected:
    // An event (which the host goes on to handle) runs OnEvent; every other message is a
    // command's.
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    SDialogMenu* mPalette;
    Boolean mDockingSupported;
    SDockable::DockType mRememberedState;
};
