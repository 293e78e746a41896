#pragma once
// Mouse-wheel scrolling for a whole window: the window's wheel events scroll the view under the
// pointer by the wheel's steps in that view's own scroll units, pinned to its image (nothing
// while a modal window other than this one is up). The handler is installed when the window
// finishes building (msg_FinishCreate) or when the owner installs it, and removed when the
// attachment goes.

#include "Platform/Framework/LAttachment.h"
#include "Platform/HIView/EventTargets.h"

class LWindow;

class SMouseWheelScrollAttachment : public LAttachment {
public:
    // Attaches itself to the window, which owns it; a null window is logged and leaves it
    // unattached.
    explicit SMouseWheelScrollAttachment(LWindow* window);
    ~SMouseWheelScrollAttachment() override;

    // Installs the wheel handler on the window's target; a second installation, or one
    // without a window, is refused and logged.
    void InstallEventHandler();
    void UninstallEventHandler();
    bool IsInstalled() const { return mHandlerRef != nullptr; }

    static OSStatus HandleEvent(EventHandlerCallRef callRef, EventRef event, void* attachment);

    // Scrolls the view under the global point by the steps.
    virtual void ScrollView(SInt32 hSteps, SInt32 vSteps, Point globalMouse);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    LWindow* mWindow = nullptr;
    EventHandlerUPP mHandlerUPP = nullptr;
    EventHandlerRef mHandlerRef = nullptr;
};
