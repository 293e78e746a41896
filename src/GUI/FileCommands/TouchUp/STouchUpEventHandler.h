#pragma once
// The handler of the touch-up event a site's scripting object receives (11132, 'HVBM'/'exeg',
// its 'Keda' parameter the editor): for a graphic or symbol site the default graphics
// collection can touch up, it posts the touch-up action; any other site fails the event with
// errAEEventNotHandled. It launches nothing: starting the editor belongs to the command.

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"

#include "Platform/Core/MacTypes.h"

class SSite;
class SSiteModelObject;

class STouchUpEventHandler : public SAppleEventHandler {
public:
    static constexpr SInt32 kEventNumber = 11132;
    static constexpr AEEventClass kEventClass = FourCC("HVBM");
    static constexpr AEEventID kEventID = FourCC("exeg");
    static constexpr AEKeyword keyEditor = FourCC("Keda");
    static constexpr SInt16 kResID = 1133;

    STouchUpEventHandler(SSiteModelObject* site, SInt16 resId);

    void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result, long number) override;

    // Makes site objects answer the event with this handler (once is enough).
    static void Install();
    // Whether the site is a graphic or symbol site that the default collection can touch up.
    static bool CanTouchUp(const SSite& site);

private:
    SSiteModelObject* mSite;
    SInt16 mResID;
};
