/*
 * Picks the profile that a pane's drawing is matched to and holds a matching session for the
 * length of a block.
 */
#include "GUI/Attachments/Previews/DisplayProfileMatch.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/UtilityClasses/UWindows.h"

HORef<MCMProfileRef> MatchDestination(const LPane& pane, const HORef<MCMProfileRef>& fallback,
                                      const Rect& local) {
    Point topLeft = {local.top, local.left}, botRight = {local.bottom, local.right};
    // The dominant device is looked up in global coordinates, so both corners pass from local
    // through port to global first.
    pane.LocalToPortPoint(topLeft);
    pane.PortToGlobalPoint(topLeft);
    pane.LocalToPortPoint(botRight);
    pane.PortToGlobalPoint(botRight);
    const Rect global = {topLeft.v, topLeft.h, botRight.v, botRight.h};
    DisplayIDType display = 0;
    GDHandle device = UWindows::FindDominantDevice(global);
    if (device == nullptr || DMGetDisplayIDByGDevice(device, display, false) != noErr)
        return fallback;
    try {
        return HORef<MCMProfileRef>(new MCMProfileRef(UInt32(display)));
    } catch (const LException&) {
        return fallback;
    }
}

StProfileMatch::StProfileMatch(const HORef<MCMProfileRef>& source,
                               const HORef<MCMProfileRef>& destination) {
    if (source == nullptr || destination == nullptr) return;
    try {
        // If the session cannot be opened, the exception stops here and mMatch stays empty, so the
        // block draws without matching.
        mMatch.emplace(*destination, *source);
    } catch (const LException&) {
    }
}
