#pragma once
// The desktop: the framework's windows in their layers (modal in front of floating in front of
// regular), which of them is selected (the front one of its layer) and active, and the
// deactivating of the whole desktop while something modal of the system's (an alert, a
// colour or file chooser, a print dialog) is up.
//
// Deactivate and Activate nest: the first Deactivate deactivates every active window, the
// last Activate activates the front regular window and the floating windows again.

#include "Platform/Framework/FrameworkTypes.h"

class LWindow;

class UDesktop {
public:
    // The window when it is a live framework window, else null.
    static LWindow* FindWindow(LWindow* window);
    // The front visible window of the layer, or null.
    static LWindow* FetchTopRegular();
    static LWindow* FetchTopFloater();
    static LWindow* FetchTopModal();
    // Shows the window, brings it to the front and makes it the active one of its layer (the
    // one before it in the layer is deactivated). A regular or floating window stays behind a
    // modal one.
    static void SelectDeskWindow(LWindow* window);
    static Boolean WindowIsSelected(const LWindow* window);
    // Whether a click in the window may act: false while a modal window other than it is up.
    static Boolean WindowTakesClicks(const LWindow* window);

    static void Deactivate();
    static void Activate();
    static Boolean IsDeactivated();

    // The framework's windows tell the desktop they are made and gone.
    static void AddWindow(LWindow* window);
    static void RemoveWindow(LWindow* window);
};
