#pragma once
// The handler of the show-preferences event (the application's event 1007, which the
// Preferences command sends to the application itself): opens the preferences dialog under
// its commander, but only while the Preferences command is enabled at the current target, so
// a script cannot open it where the menu item could not.

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"

class LCommander;

class SPreferencesEventHandler : public SAppleEventHandler {
public:
    explicit SPreferencesEventHandler(LCommander* commander);

    LCommander* GetCommander() const { return mCommander; }

    // Throws LException(errAEEventNotHandled) when the Preferences command is not enabled at
    // the target (or there is no target); otherwise runs the dialog once.
    void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result, long number) override;

private:
    LCommander* mCommander;
};
