/*
 * A status request samples the palette's dock state into mRememberedState, an event writes that
 * sample back to the palette, and the command changes the palette without touching the sample.
 * Until the next status request the sample therefore still holds the state from before the
 * command. Whether docking is supported is settled once, at construction.
 */
#include "GUI/ObjectCommands/DockCommand/SDockWindowCommandAttachment.h"

#include "GUI/Panes/DialogMenu/SDialogMenu.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/UEnvironment.h"
#include "Platform/Resources/MacResources.h"

// The initialisers run in the order the members are declared, and mRememberedState reads
// mDockingSupported, so the flag must stay declared before it.
SDockWindowCommandAttachment::SDockWindowCommandAttachment(CommandT command, LCommander* commander,
                                                           SDialogMenu* palette)
    : SAppCommandAttachment(command, commander), mPalette(palette),
      mDockingSupported(palette != nullptr &&
                        UEnvironment::HasFeature(UEnvironment::env_PalettesCanDock)),
      mRememberedState(mDockingSupported ? palette->GetDockState()
                                         : SDockable::DockType(SDockable::dock_None)) {}

void SDockWindowCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (mPalette == nullptr) return;
    mRememberedState = mPalette->GetDockState();
    *status.enabled = mPalette->IsVisible();
    *status.usesMark = false;
    *status.mark = 0;
    if (status.name != nullptr)
        GetIndString(status.name, SInt16(GetCommand()),
                     mRememberedState != SDockable::dock_None ? kDockedTextIndex
                                                              : kFloatingTextIndex);
}

void SDockWindowCommandAttachment::ExecuteCommand(SInt32) {
    if (mPalette == nullptr) return;
    if (mPalette->GetDockState() != SDockable::dock_None) {
        mPalette->SetDockState(SDockable::dock_None);
    } else {
        // A floating palette's state is dock_None, so the place to dock at has to come from its
        // dock type.
        mPalette->SetDockState(mPalette->GetDockType());
    }
    // The new status request makes FindCommandStatus sample the toggled state, which OnEvent then
    // keeps.
    LCommander::SetUpdateCommandStatus(true);
}

void SDockWindowCommandAttachment::OnEvent(const EventRecord&) {
    // A remembered dock_None does nothing, so an event never floats a palette docked since the
    // last status request.
    if (mDockingSupported && mRememberedState != SDockable::dock_None && mPalette != nullptr)
        mPalette->SetDockState(mRememberedState);
}

void SDockWindowCommandAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    if (message != msg_Event) {
        SAppCommandAttachment::ExecuteSelf(message, ioParam);
        return;
    }
    SetExecuteHost(true);
    if (ioParam != nullptr) OnEvent(*static_cast<const EventRecord*>(ioParam));
}
